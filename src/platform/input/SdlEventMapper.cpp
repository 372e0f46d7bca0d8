#include "platform/input/SdlEventMapper.hpp"

namespace host {

void SdlEventMapper::SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
}

Vec2 SdlEventMapper::FromWindow(float x, float y) const {
    return Vec2{x, static_cast<float>(height_) - y} * density_;
}

Vec2 SdlEventMapper::FromNormalised(float x, float y) const {
    return Vec2{x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)} * density_;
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
        if (m.which == SDL_TOUCH_MOUSEID || !(m.state & SDL_BUTTON_LMASK)) return;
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
    case SDL_KEYDOWN: {
        const auto& k = event.key;
        if (k.repeat) return;
        if (k.keysym.sym == SDLK_ESCAPE || k.keysym.scancode == SDL_SCANCODE_AC_BACK)
            out.push_back(InputEvent::Back());
        return;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(InputEvent::Focus(true)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (mouseHeld_ || finger_) out.push_back(InputEvent::PointerUp(last_));
            mouseHeld_ = false;
            finger_.reset();
            out.push_back(InputEvent::Focus(false));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SetWindowSize(event.window.data1, event.window.data2); break;
        default: break;
        }
        return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.push_back(InputEvent::Quit()); return;
    case SDL_SENSORUPDATE:
        if (accelerometer_ >= 0 && event.sensor.which == accelerometer_)
            out.push_back(InputEvent::AccelerationX(-event.sensor.data[0] / SDL_STANDARD_GRAVITY));
        return;
    default: return;
    }
}

}  // namespace host
