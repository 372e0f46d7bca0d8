#pragma once
// Turns SDL events into input effects, without touching SDL itself, so tests can synthesise
// events with no window or device.
//
//   - left mouse button down/up, and motion while it is held, at the mouse position;
//   - the first finger that touches (until it lifts; later fingers are ignored) at its
//     normalised position times the window size;
//   - Escape or the Android back key (SDL_SCANCODE_AC_BACK) pressed, key repeats excluded, and
//     a game controller's Start or B: back;
//   - the arrow keys and W, A, S, D (by their place on the keyboard, so ZQSD on a French one),
//     a game controller's d-pad and its left stick (a dead zone of kDeadZone, then scaled to
//     reach 1): the held steering direction, sent whenever it changes; a press of one of them
//     (key repeats included), or the stick pushed past kStep on an axis: a menu step;
//   - Enter (without Alt, which toggles fullscreen), Space, a game controller's A: confirm;
//   - + (or =, its unshifted key), keypad +, Page Up: adjust +1; -, keypad -, Page Down: -1
//     (key repeats excluded);
//   - window focus gained/lost; losing focus also lifts a held pointer and lets go of held
//     keys, since their releases may never arrive while the application is in the background;
//   - a game controller removed: its d-pad and stick let go;
//   - quit (SDL_QUIT, SDL_APP_TERMINATING);
//   - accelerometer updates of the opened sensor: x in g, positive towards the side of the
//     device that points down (the pull of gravity, not SDL's upward reading). Without a
//     sensor (a desktop) the mouse stands in for the tilt: its horizontal place in the window,
//     held or not, reads -1 g at the left edge to +1 g at the right.
// Screen y is flipped so (0, 0) is the bottom-left corner, and positions are scaled from window
// units to the drawable's pixels by the pixel density (2 on a typical high-DPI display), so
// they meet the camera's screen coordinates; in a window of a shape that gets bars (Letterbox),
// they count from the play area's bottom-left corner. Mouse events that SDL makes up from
// touches, and touches it makes up from the mouse, are ignored: the real event is mapped once.
#include "platform/input/InputEvent.hpp"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

class SdlEventMapper {
public:
    /// The part of the stick's travel that counts as rest, and where it makes a menu step.
    static constexpr float kDeadZone = 0.2f, kStep = 0.5f;

    /// The window size in the units of mouse coordinates (SDL window coordinates).
    void SetWindowSize(int width, int height);
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }
    /// Drawable pixels per window unit (1 unless the display scales; SDL_GetWindowSizeInPixels
    /// over SDL_GetWindowSize). A value that is not positive counts as 1.
    void SetPixelDensity(float density) { density_ = density > 0 ? density : 1; }
    float pixelDensity() const { return density_; }
    /// The instance id of the opened accelerometer (SDL_SensorGetInstanceID); -1 for none.
    void SetAccelerometer(std::int32_t sensorId) { accelerometer_ = sensorId; }

    /// Appends the effects of one event to `out` (most events have none or one). A window
    /// resize updates the window size and has no effect of its own.
    void Map(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    // Held left, right, down, up.
    struct Held {
        bool left = false, right = false, down = false, up = false;
        /// The flag of a unit step's direction.
        bool& of(Vec2 step);
        /// The direction they hold together, at most 1 long.
        Vec2 vector() const;
    };
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    /// Drawable pixels (y up) to the play area's.
    Vec2 IntoPlayArea(Vec2 drawable) const;
    void MapKey(const SDL_KeyboardEvent& key, bool down, std::vector<InputEvent>& out);
    void MapButton(const SDL_ControllerButtonEvent& button, bool down, std::vector<InputEvent>& out);
    void MapAxis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& out);
    /// Sends the held direction when it changed.
    void SendDirection(std::vector<InputEvent>& out);

    Held keys_, dpad_;
    /// The left stick as read, x right and y up, each in [-1, 1].
    Vec2 stick_;
    Vec2 direction_;

    int width_ = 0, height_ = 0;
    float density_ = 1;
    std::int32_t accelerometer_ = -1;
    bool mouseHeld_ = false;
    std::optional<std::pair<SDL_TouchID, SDL_FingerID>> finger_;
    Vec2 last_;
};

}  // namespace host
