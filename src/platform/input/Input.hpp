#pragma once
// The input model the game reads: the primary pointer (the first touch finger or the left mouse
// button), the back key (Escape, Android back, a gamepad's Start or B), the accelerometer's x,
// and the keys and gamepads of a desktop: a held steering direction (arrow keys, WASD, a
// gamepad's left stick or d-pad), one-frame menu steps and the confirm button (Enter, Space,
// a gamepad's A), and a one-frame adjustment for tools (+ and -, Page Up and Page Down).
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
    /// backPressed(), and uses the press up for the rest of the frame: a control that answers
    /// the key takes it, so a window it opens does not answer the same press.
    bool TakeBack() {
        const bool pressed = back_;
        back_ = false;
        return pressed;
    }
    /// The accelerometer's x in g; 0 where there is no sensor.
    float accelerationX() const { return accelX_; }
    /// The held steering direction: x right, y up, at most 1 long (a stick pushed part way is
    /// shorter); zero while nothing is held.
    Vec2 direction() const { return direction_; }
    /// The menu step asked for in this frame: one of the four unit directions (a key press or
    /// its repeat, a d-pad press, the stick pushed past half way), or zero.
    Vec2 navigation() const { return navigation_; }
    /// +1 in a frame + (or =, its unshifted key) or Page Up was pressed, -1 for - or Page Down,
    /// else 0: a tool's value step (the pattern lab's rank), apart from steering.
    int adjustment() const { return adjust_; }
    /// True in the frame Enter, Space or a gamepad's A went down.
    bool confirmPressed() const { return confirm_; }
    /// True when the player's latest input was a key or a gamepad, false after a pointer press:
    /// menus show their focus only to players who walk them with keys.
    bool keysInUse() const { return keysInUse_; }
    /// Takes this frame's back key for the caller: backPressed() is false for the rest of the
    /// frame (a menu that went back with it keeps the pause button from seeing it too).
    void ConsumeBack() { back_ = false; }

    // Fed by back ends.
    void PointerDown(Vec2 screen) {
        keysInUse_ = false;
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
    void PressBack() { back_ = keysInUse_ = true; }
    void SetAccelerationX(float x) { accelX_ = x; }
    void SetDirection(Vec2 direction) {
        direction_ = direction;
        if (direction != Vec2{}) keysInUse_ = true;
    }
    void PressNavigation(Vec2 step) {
        navigation_ = step;
        keysInUse_ = true;
    }
    void PressConfirm() { confirm_ = keysInUse_ = true; }
    void PressAdjust(int step) { adjust_ = step < 0 ? -1 : 1; }

    /// Everything the input holds, as a replay keeps it for one frame.
    struct State {
        Vec2 position;
        bool held = false, pressed = false, released = false, back = false;
        float accelerationX = 0;
        Vec2 direction, navigation;
        bool confirm = false, keysInUse = false;
        int adjust = 0;
        bool operator==(const State&) const = default;
    };
    State state() const {
        return {position_, held_, pressed_, released_, back_, accelX_, direction_, navigation_, confirm_, keysInUse_, adjust_};
    }
    /// Puts back a state taken with state(): a replay's frame, in place of the back ends' events.
    void Restore(const State& s) {
        position_ = s.position;
        held_ = s.held;
        pressed_ = s.pressed;
        released_ = s.released;
        back_ = s.back;
        accelX_ = s.accelerationX;
        direction_ = s.direction;
        navigation_ = s.navigation;
        confirm_ = s.confirm;
        keysInUse_ = s.keysInUse;
        adjust_ = s.adjust;
    }

    /// Clears the one-frame flags; the input system calls it at the start of each frame,
    /// before the back ends feed that frame's events.
    void NewFrame() {
        pressed_ = released_ = back_ = confirm_ = false;
        navigation_ = {};
        adjust_ = 0;
    }

private:
    Vec2 position_;
    bool held_ = false, pressed_ = false, released_ = false, back_ = false;
    float accelX_ = 0;
    Vec2 direction_, navigation_;
    bool confirm_ = false, keysInUse_ = false;
    int adjust_ = 0;
};

}  // namespace host
