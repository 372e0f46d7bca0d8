#include "menu/LoadLevel.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Button.hpp"

void LoadLevel::OnFirstFrame() { LoadOnClick(*this, levelName); }

void LoadLevel::LoadOnClick(host::Component& owner, std::string sceneName) {
    auto* button = owner.entity().Get<host::Button>();
    if (!button) {
        host::Log::Warning("a scene loader on \"" + owner.entity().name + "\" has no button");
        return;
    }
    button->onClick.AddListener([&owner, sceneName = std::move(sceneName)] {
        // A load at once frees the owner with its scene; the engine stays.
        host::Engine& engine = owner.engine();
        const float timeScale = engine.clock().timeScale;
        engine.clock().timeScale = 1;
        if (!engine.LoadScene(sceneName)) engine.clock().timeScale = timeScale;  // refused: all stays as it was
    });
}
