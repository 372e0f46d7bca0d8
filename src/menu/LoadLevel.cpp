#include "menu/LoadLevel.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"

void LoadLevel::OnFirstFrame() {
    auto* button = entity().Get<host::Button>();
    if (!button) {
        host::Log::Warning("LoadLevel on \"" + entity().name + "\" has no button");
        return;
    }
    button->onClick.AddListener([this] {
        engine().clock().timeScale = 1;
        engine().LoadScene(levelName);
    });
}
