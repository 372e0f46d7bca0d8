#pragma once
// The control-mode switch of the settings: two buttons that store the steering mode through the
// profile (which announces it), two texts that show it, the chosen one white and the other
// grey. Like the on/off switches it recolours before its first frame and after its own clicks.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

namespace host {
class Button;
class Text;
}  // namespace host

class PanelControls : public host::Component {
public:
    // Set in the scene; they live as long as this component.
    host::Button* relative = nullptr;
    host::Text* relativeText = nullptr;
    host::Button* absolute = nullptr;
    host::Text* absoluteText = nullptr;

    void OnFirstFrame() override;
    /// Logs the stored mode's name, then recolours the texts after it (a stored value that is
    /// neither mode changes no colour).
    void GetCurrentState();

private:
    void Choose(ControlType type);
};
