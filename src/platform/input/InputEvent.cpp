/*
 * Replays one effect as a single call: pointer, key and accelerometer effects go to the Input,
 * focus and quit to the engine.
 */
#include "platform/input/InputEvent.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"

namespace host {

void InputEvent::ApplyTo(Input& input, Engine& engine) const {
    switch (type) {
    case Type::PointerDown: input.PointerDown(position); break;
    case Type::PointerMove: input.PointerMove(position); break;
    case Type::PointerUp: input.PointerUp(position); break;
    case Type::Back: input.PressBack(); break;
    case Type::AccelerationX: input.SetAccelerationX(value); break;
    case Type::FocusGained: engine.SetFocus(true); break;
    case Type::FocusLost: engine.SetFocus(false); break;
    case Type::Quit: engine.Quit(); break;
    case Type::Direction: input.SetDirection(position); break;
    case Type::Navigate: input.PressNavigation(position); break;
    case Type::Confirm: input.PressConfirm(); break;
    // Only the sign counts, so the step stays at one: -0.5 gives -1, while 0 and 3 both give 1.
    case Type::Adjust: input.PressAdjust(value < 0 ? -1 : 1); break;
    }
}

}  // namespace host
