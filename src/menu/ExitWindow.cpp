/*
 * Attaches a click listener to each answer button that is set; a null button is skipped.
 */
#include "menu/ExitWindow.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerClick.hpp"

void ExitWindow::OnFirstFrame() {
    if (buttonYes)
        buttonYes->onClick.AddListener([this] {
            host::Log::Info("exit chosen in the menu: quitting");
            engine().Quit();
        });
    // The click goes to the window's entity, not to the button's.
    if (buttonNo) buttonNo->onClick.AddListener([this] { host::SendPointerClick(entity()); });
}
