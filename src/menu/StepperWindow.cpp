/*
 * Handles each press as step, save, announce, in that order, so that whoever answers the events
 * reads the value already stepped.
 */
#include "menu/StepperWindow.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/ui/Button.hpp"

void StepperWindow::OnFirstFrame() {
    if (buttonON) buttonON->onClick.AddListener([this] { Press(1); });
    if (buttonOFF) buttonOFF->onClick.AddListener([this] { Press(-1); });
}

void StepperWindow::Press(int direction) {
    Step(direction);
    Service<PrefsManager>().SaveNow();
    Service<GUIEvents>().UpdateCoins();
    Service<GUIEvents>().ForceUpdateUI();
}
