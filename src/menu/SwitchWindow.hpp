#pragma once
// The base of the settings' on/off switches (music, sound effects, vibration): two buttons
// that store the choice through the profile and two texts that show it, the chosen one white
// and the other grey (the other option's button is dimmed too, so the choice reads at a glance). It recolours before its first frame and after its own clicks only; a
// change of the same setting made elsewhere shows at its next click.
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"

namespace host {
class Button;
class Text;
}  // namespace host

class SwitchWindow : public host::Component {
public:
    static constexpr host::Color kChosen{1, 1, 1, 1};
    static constexpr host::Color kOther{0.5f, 0.5f, 0.5f, 1};
    /// The normal tint of the button of the option not chosen.
    static constexpr host::Color kOtherButton{0.62f, 0.68f, 0.78f, 1};

    // Set in the scene; they live as long as this component.
    host::Text* textON = nullptr;
    host::Text* textOFF = nullptr;
    host::Button* buttonON = nullptr;
    host::Button* buttonOFF = nullptr;

    void OnFirstFrame() override;
    /// Recolours the two texts after the stored choice.
    void GetCurrentState();

    /// Colours `chosen` white and `other` grey, and dims the other option's button (any may be
    /// null).
    static void Light(host::Text* chosen, host::Text* other, host::Button* chosenButton, host::Button* otherButton);

protected:
    virtual bool Stored() const = 0;
    /// Stores through the profile's setter (which may announce the change).
    virtual void Store(bool on) = 0;

private:
    void Choose(bool on);
};
