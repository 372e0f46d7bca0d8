#pragma once
// A button: a tap on its element (pointer pressed and released inside it, with nothing that
// catches the pointer on top) or a sent click calls its `onClick` listeners, while it is
// `interactable`. A button catches the pointer even without a widget, and a widget on its
// entity is tinted by its state: normal, pressed (while the pointer holds it) or disabled.
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/ClickEvent.hpp"
#include "platform/ui/PointerClick.hpp"

namespace host {

class PointerEvents;

class Button : public Component, public PointerClickHandler {
public:
    ClickEvent onClick;
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Calls the listeners when interactable; nothing otherwise.
    void OnPointerClick() override;
    void OnDeactivate() override { pressed_ = false; }

    /// True while a press that began on this button is held.
    bool pressed() const { return pressed_; }
    /// The colour its entity's widget is tinted with now.
    Color stateColor() const;

private:
    friend class PointerEvents;
    bool pressed_ = false;
};

}  // namespace host
