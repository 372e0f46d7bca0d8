/*
 * Stores the steering mode behind two buttons and shows it. Clicks go through Choose, which stores
 * the mode and then rereads it, so the highlight follows what the profile holds and not which
 * button was pressed.
 */
#include "menu/PanelControls.hpp"

#include "core/PrefsManager.hpp"
#include "menu/SwitchWindow.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"

void PanelControls::OnFirstFrame() {
    GetCurrentState();
    if (absolute) absolute->onClick.AddListener([this] { Choose(ControlType::Absolute); });
    if (relative) relative->onClick.AddListener([this] { Choose(ControlType::Relative); });
}

void PanelControls::GetCurrentState() {
    const ControlType type = PrefsManager::Control();
    switch (type) {
    case ControlType::Absolute:
        host::Log::Info("controls: Absolute");
        // Light takes the chosen text and button first, so the two cases differ in argument order.
        SwitchWindow::Light(absoluteText, relativeText, absolute, relative);
        break;
    case ControlType::Relative:
        host::Log::Info("controls: Relative");
        SwitchWindow::Light(relativeText, absoluteText, relative, absolute);
        break;
    default:
        host::Log::Info("controls: stored type " + std::to_string(static_cast<int>(type)) + " is no control type");
        break;
    }
}

void PanelControls::Choose(ControlType type) {
    PrefsManager::SetControl(type);
    GetCurrentState();
}
