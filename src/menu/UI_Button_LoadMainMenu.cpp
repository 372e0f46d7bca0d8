#include "menu/UI_Button_LoadMainMenu.hpp"

#include "constants/Scenes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"

void UI_Button_LoadMainMenu::OnFirstFrame() {
    auto* button = entity().Get<host::Button>();
    if (!button) {
        host::Log::Warning("UI_Button_LoadMainMenu on \"" + entity().name + "\" has no button");
        return;
    }
    button->onClick.AddListener([this] {
        engine().clock().timeScale = 1;
        engine().LoadScene(k::Scenes::SCENE___MENU);
    });
}
