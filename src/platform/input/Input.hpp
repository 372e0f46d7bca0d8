#pragma once
// The input model the game reads: the primary pointer (the first touch finger or the left mouse
// button), the back key (Escape, Android back), and the accelerometer's x.
// One object per engine, owned by the InputSystem (engine.Find<Input>()); back ends (SDL,
// scripted, autopilot) feed it at the start of each frame (phase 1), right after NewFrame().
#include "platform/math/Vec.hpp"

namespace host {

class Input {
public:
    /// Screen position in pixels, (0, 0) at the bottom-left.
    Vec2 pointerPosition() const { return position_; }
    /// True while the pointer is down.
    bool pointerHeld() const { return held_; }
    /// True in the frame the pointer went down.
    bool pointerPressed() const { return pressed_; }
    /// True in the frame the pointer went up.
    bool pointerReleased() const { return released_; }
    /// True in the frame the back key was pressed.
    bool backPressed() const { return back_; }
    /// The accelerometer's x in g; 0 where there is no sensor.
    float accelerationX() const { return accelX_; }

    // Fed by back ends.
    void PointerDown(Vec2 screen) {
        position_ = screen;
        if (!held_) pressed_ = true;
        held_ = true;
    }
    void PointerMove(Vec2 screen) { position_ = screen; }
    void PointerUp(Vec2 screen) {
        position_ = screen;
        if (held_) released_ = true;
        held_ = false;
    }
    void PressBack() { back_ = true; }
    void SetAccelerationX(float x) { accelX_ = x; }

    /// Clears the one-frame flags; the input system calls it at the start of each frame,
    /// before the back ends feed that frame's events.
    void NewFrame() { pressed_ = released_ = back_ = false; }

private:
    Vec2 position_;
    bool held_ = false, pressed_ = false, released_ = false, back_ = false;
    float accelX_ = 0;
};

}  // namespace host
