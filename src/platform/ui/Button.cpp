/*
 * Gates clicks by the button's state and picks its tint, disabled winning over pressed.
 */
#include "platform/ui/Button.hpp"

namespace host {

void Button::OnPointerClick() {
    if (interactable && isActiveAndEnabled()) onClick.Invoke(&scene());
}

Color Button::stateColor() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace host
