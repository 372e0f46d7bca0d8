#pragma once
// What the game runs on: the render and audio back ends, extra input back ends, and how long
// each displayed frame lasts. Headless runs use the null back ends and frames of a simulated
// display (1/60 s unless asked otherwise); a window uses SDL for all of it, real time and the
// display's pacing; screenshots draw offscreen at a fixed frame.
#include "platform/render/RenderBackend.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace host {
class AudioBackend;
class Engine;
class InputSystem;
}  // namespace host

class Backends {
public:
    virtual ~Backends() = default;
    virtual host::RenderBackend& render() = 0;
    virtual host::AudioBackend& audio() = 0;
    /// Adds the platform's input back ends (the window's events); none when headless.
    virtual void AddInput(host::InputSystem& /*input*/) {}
    /// The real seconds the next frame covers; where there is a display it first waits for the
    /// frame's turn. `drew` says whether the frame just run was drawn.
    virtual float NextFrameDelta(bool drew) = 0;
    /// False while nothing drawn would be seen (a hidden or minimised window): frames then
    /// run their ticks without drawing.
    virtual bool shown() const { return true; }
    virtual bool headless() const = 0;
    /// Headless: the screen size the game sees from now on (a replay's); a window and a
    /// screenshot keep their own.
    virtual void SetScreenSize(host::ScreenSize /*size*/) {}
};

/// The display a headless run simulates: frames of 1/rate seconds, or with `jitter` each drawn
/// at random from a quarter to seven quarters of that, by a generator of its own seeded with
/// `jitterSeed` (never the game's).
struct SimulatedDisplay {
    double rate = 60;
    bool jitter = false;
    std::uint32_t jitterSeed = 1;
};

/// The null renderer and audio at the frames of a simulated display.
std::unique_ptr<Backends> MakeHeadlessBackends(const host::Engine& engine, const SimulatedDisplay& display);

/// A window (of `size`, resizable; fullscreen when asked) with the SDL renderer, SDL_mixer audio
/// (silent, after one line in the log, without an audio device) and SDL input, frames timed by
/// the real clock and, when `paced`, kept to the display's refresh (FramePacer). Null when
/// there is no display; `whyNot` then says why.
std::unique_ptr<Backends> MakeWindowBackends(host::ScreenSize size, bool fullscreen, bool paced, std::string& whyNot);

/// The SDL renderer drawing offscreen at `size` (no display needed), null audio, a fixed frame
/// delta: screenshots. Null (logged) when SDL cannot draw offscreen.
std::unique_ptr<Backends> MakeOffscreenBackends(const host::Engine& engine, float frameDelta, host::ScreenSize size);
