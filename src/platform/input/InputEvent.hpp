#pragma once
// One input effect, as every back end produces it: the pointer went down, moved or went up at a
// screen position (pixels, (0, 0) at the bottom-left), the back key was pressed, the
// accelerometer's x changed (in g), the held steering direction changed, a menu step or the
// confirm button or an adjustment key was pressed, the application gained or lost focus, or quit was asked.
#include "platform/math/Vec.hpp"

namespace host {

class Engine;
class Input;

struct InputEvent {
    enum class Type {
        PointerDown, PointerMove, PointerUp, Back, AccelerationX, FocusGained, FocusLost, Quit,
        Direction, Navigate, Confirm, Adjust,
    };

    Type type = Type::PointerMove;
    /// Screen position of pointer events; the direction of Direction (x right, y up, at most
    /// 1 long) and Navigate (a unit step).
    Vec2 position;
    /// The accelerometer's x in g (AccelerationX only); +1 or -1 for Adjust.
    float value = 0;

    static InputEvent PointerDown(Vec2 screen) { return {Type::PointerDown, screen, 0}; }
    static InputEvent PointerMove(Vec2 screen) { return {Type::PointerMove, screen, 0}; }
    static InputEvent PointerUp(Vec2 screen) { return {Type::PointerUp, screen, 0}; }
    static InputEvent Back() { return {Type::Back, {}, 0}; }
    static InputEvent AccelerationX(float g) { return {Type::AccelerationX, {}, g}; }
    static InputEvent Focus(bool gained) { return {gained ? Type::FocusGained : Type::FocusLost, {}, 0}; }
    static InputEvent Quit() { return {Type::Quit, {}, 0}; }
    static InputEvent Direction(Vec2 held) { return {Type::Direction, held, 0}; }
    static InputEvent Navigate(Vec2 step) { return {Type::Navigate, step, 0}; }
    static InputEvent Confirm() { return {Type::Confirm, {}, 0}; }
    static InputEvent Adjust(int step) { return {Type::Adjust, {}, step < 0 ? -1.0f : 1.0f}; }

    /// Feeds the effect: pointer, keys and accelerometer into `input`; focus and quit into the
    /// engine (a focus change fed during the input phase is delivered in the same frame).
    void ApplyTo(Input& input, Engine& engine) const;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace host
