/*
 * Maps each SDL event to zero or more input effects, appended to the caller's list. Map picks the
 * case by event type; keys, controller buttons and stick axes go on to helpers that first update
 * the held state and then call SendDirection, which merges keys, d-pad and stick into one
 * direction. The pointer paths convert positions through IntoPlayArea and keep the latest in
 * last_, so that a release can be made up when focus goes. The mapper carries state from event to
 * event, so events must arrive in order and the window size must be set first.
 */
#include "platform/input/SdlEventMapper.hpp"

#include "platform/render/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};

/// The unit step of an arrow key, or of W, A, S, D by their place on the keyboard.
std::optional<Vec2> KeyStep(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_A: return kLeft;
    case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_D: return kRight;
    case SDL_SCANCODE_DOWN: case SDL_SCANCODE_S: return kDown;
    case SDL_SCANCODE_UP: case SDL_SCANCODE_W: return kUp;
    default: return std::nullopt;
    }
}

std::optional<Vec2> DpadStep(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return kRight;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return kUp;
    default: return std::nullopt;
    }
}

// Shortens a vector longer than 1 and leaves shorter ones alone, so a half-pushed stick stays half
// and a zero vector is never divided by its length.
Vec2 Normalised(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return length > 1 ? v / length : v;
}

}  // namespace

// Returns a reference, so one lookup serves both press and release. The step must be one of the
// four unit steps: x is tested first, and a zero step would land on up.
bool& SdlEventMapper::Held::of(Vec2 step) {
    if (step.x < 0) return left;
    if (step.x > 0) return right;
    return step.y < 0 ? down : up;
}

// Opposite directions cancel: left and right together give 0. Right and up give (1, 1), shortened
// to about (0.71, 0.71), so a diagonal is no stronger than a straight push.
Vec2 SdlEventMapper::Held::vector() const {
    return Normalised({static_cast<float>(right) - static_cast<float>(left), static_cast<float>(up) - static_cast<float>(down)});
}

// Both sizes are 0 until the first call, and every pointer position depends on them. Later resizes
// come here from Map.
void SdlEventMapper::SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// The flip happens in window units, before scaling: in a window 600 high at density 2, y = 100
// becomes (600 - 100) * 2 = 1000.
Vec2 SdlEventMapper::FromWindow(float x, float y) const {
    return IntoPlayArea(Vec2{x, static_cast<float>(height_) - y} * density_);
}

Vec2 SdlEventMapper::FromNormalised(float x, float y) const {
    return IntoPlayArea(Vec2{x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)} * density_);
}

// Rebuilds the drawable's size in whole pixels to find the bars. Nothing is clamped: a point
// inside the left or bottom bar comes out negative.
Vec2 SdlEventMapper::IntoPlayArea(Vec2 drawable) const {
    const ScreenSize size{static_cast<int>(std::lround(static_cast<float>(width_) * density_)),
                          static_cast<int>(std::lround(static_cast<float>(height_) * density_))};
    const Letterbox box = Letterbox::Of(size);
    return drawable - Vec2{static_cast<float>(box.left), static_cast<float>(box.bottom)};
}

void SdlEventMapper::Map(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const auto& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
        last_ = FromWindow(static_cast<float>(b.x), static_cast<float>(b.y));
        mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
        out.push_back(mouseHeld_ ? InputEvent::PointerDown(last_) : InputEvent::PointerUp(last_));
        return;
    }
    case SDL_MOUSEMOTION: {
        const auto& m = event.motion;
        if (m.which == SDL_TOUCH_MOUSEID) return;
        // Needs a known width to divide by. In a window 800 wide, x = 600 gives 2 * 600 / 800 - 1
        // = 0.5 g.
        if (accelerometer_ < 0 && width_ > 0)
            out.push_back(InputEvent::AccelerationX(std::clamp(2.0f * static_cast<float>(m.x) / static_cast<float>(width_) - 1, -1.0f, 1.0f)));
        if (!(m.state & SDL_BUTTON_LMASK)) return;
        last_ = FromWindow(static_cast<float>(m.x), static_cast<float>(m.y));
        out.push_back(InputEvent::PointerMove(last_));
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto& t = event.tfinger;
        if (t.touchId == SDL_MOUSE_TOUCHID) return;
        const std::pair<SDL_TouchID, SDL_FingerID> id{t.touchId, t.fingerId};
        if (event.type == SDL_FINGERDOWN) {
            if (finger_) return;  // a second finger
            // Touch device and finger id together identify the finger. An empty finger_ differs
            // from every id, so moves and lifts with no tracked finger are dropped as well.
            finger_ = id;
        } else if (finger_ != id) {
            return;
        }
        last_ = FromNormalised(t.x, t.y);
        if (event.type == SDL_FINGERDOWN) {
            out.push_back(InputEvent::PointerDown(last_));
        } else if (event.type == SDL_FINGERMOTION) {
            out.push_back(InputEvent::PointerMove(last_));
        } else {
            finger_.reset();
            out.push_back(InputEvent::PointerUp(last_));
        }
        return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: MapKey(event.key, event.type == SDL_KEYDOWN, out); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: MapButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, out); return;
    case SDL_CONTROLLERAXISMOTION: MapAxis(event.caxis, out); return;
    // The d-pad and stick state is shared by all controllers, so removing any one of them clears
    // it.
    case SDL_CONTROLLERDEVICEREMOVED:
        dpad_ = {};
        stick_ = {};
        SendDirection(out);
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::Focus(true)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:  // a browser tab put behind another keeps its focus
            // The event has no position of its own, so the lift uses the last one mapped. It goes
            // out before the focus change, and clearing the flags keeps a second such event from
            // lifting again.
            if (mouseHeld_ || finger_) out.push_back(InputEvent::PointerUp(last_));
            mouseHeld_ = false;
            finger_.reset();
            keys_ = {};
            SendDirection(out);
            out.push_back(InputEvent::Focus(false));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SetWindowSize(event.window.data1, event.window.data2); break;
        default: break;
        }
        return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.push_back(InputEvent::Quit()); return;
    case SDL_SENSORUPDATE:
        // SDL reports metres per second squared; dividing by standard gravity gives g.
        if (accelerometer_ >= 0 && event.sensor.which == accelerometer_)
            out.push_back(InputEvent::AccelerationX(-event.sensor.data[0] / SDL_STANDARD_GRAVITY));
        return;
    default: return;
    }
}

void SdlEventMapper::MapKey(const SDL_KeyboardEvent& k, bool down, std::vector<InputEvent>& out) {
    // Handled before the repeat filter below, so a held arrow key keeps stepping through menus.
    // SendDirection stays silent on those repeats, since the direction has not changed.
    if (const std::optional<Vec2> step = KeyStep(k.keysym.scancode)) {
        keys_.of(*step) = down;
        if (down) out.push_back(InputEvent::Navigate(*step));
        SendDirection(out);
        return;
    }
    if (!down || k.repeat) return;
    const SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        out.push_back(InputEvent::Back());
    } else if (sym == SDLK_SPACE || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && !(k.keysym.mod & KMOD_ALT))) {
        out.push_back(InputEvent::Confirm());
    } else if (sym == SDLK_PLUS || sym == SDLK_EQUALS || sym == SDLK_KP_PLUS || sym == SDLK_PAGEUP) {
        out.push_back(InputEvent::Adjust(1));
    } else if (sym == SDLK_MINUS || sym == SDLK_KP_MINUS || sym == SDLK_PAGEDOWN) {
        out.push_back(InputEvent::Adjust(-1));
    }
}

void SdlEventMapper::MapButton(const SDL_ControllerButtonEvent& b, bool down, std::vector<InputEvent>& out) {
    if (const std::optional<Vec2> step = DpadStep(b.button)) {
        dpad_.of(*step) = down;
        if (down) out.push_back(InputEvent::Navigate(*step));
        SendDirection(out);
        return;
    }
    if (!down) return;
    if (b.button == SDL_CONTROLLER_BUTTON_A) out.push_back(InputEvent::Confirm());
    if (b.button == SDL_CONTROLLER_BUTTON_START || b.button == SDL_CONTROLLER_BUTTON_B) out.push_back(InputEvent::Back());
}

void SdlEventMapper::MapAxis(const SDL_ControllerAxisEvent& a, std::vector<InputEvent>& out) {
    if (a.axis != SDL_CONTROLLER_AXIS_LEFTX && a.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    // The axis runs from -32768 to 32767, so the lowest value falls just past -1 without the
    // clamp.
    const float value = std::clamp(static_cast<float>(a.value) / 32767.0f, -1.0f, 1.0f);
    const bool x = a.axis == SDL_CONTROLLER_AXIS_LEFTX;
    float& held = x ? stick_.x : stick_.y;
    const float before = held;
    held = x ? value : -value;  // SDL's y grows downwards
    // Only crossing the threshold makes a step: 0.4 to 0.6 sends one, 0.6 to 0.9 none, and the
    // axis must be read below kStep before it can step again.
    if (std::abs(held) >= kStep && std::abs(before) < kStep) {
        const float sign = held < 0 ? -1.0f : 1.0f;
        out.push_back(InputEvent::Navigate(x ? Vec2{sign, 0} : Vec2{0, sign}));
    }
    SendDirection(out);
}

void SdlEventMapper::SendDirection(std::vector<InputEvent>& out) {
    Vec2 stick;
    // Rescales the travel outside the dead zone so that it starts from 0 instead of jumping: a
    // length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. The length test also keeps a centred stick from
    // dividing by zero.
    if (const float length = std::hypot(stick_.x, stick_.y); length > kDeadZone)
        stick = stick_ / length * (std::min(length, 1.0f) - kDeadZone) / (1 - kDeadZone);
    const Vec2 direction = Normalised(keys_.vector() + dpad_.vector() + stick);
    // direction_ is the last direction sent, so events that leave the sum unchanged add nothing.
    if (direction == direction_) return;
    direction_ = direction;
    out.push_back(InputEvent::Direction(direction));
}

}  // namespace host
