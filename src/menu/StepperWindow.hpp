#pragma once
// The base of the settings' two-button steppers (difficulty, coins): `buttonON` steps the stored
// value up, `buttonOFF` down. After each step it raises GUIEvents.UpdateCoins and ForceUpdateUI,
// so the coin readouts, the upgrade panels and the profile statistics show the new value.
#include "platform/scene/Component.hpp"

namespace host {
class Button;
}

class StepperWindow : public host::Component {
public:
    // Set in the scene; they live as long as this component.
    host::Button* buttonON = nullptr;
    host::Button* buttonOFF = nullptr;

    void OnFirstFrame() override;

protected:
    /// Stores the value one step up (`direction` 1) or down (-1).
    virtual void Step(int direction) = 0;

private:
    void Press(int direction);
};
