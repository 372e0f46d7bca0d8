#pragma once
// What the game runs on: the render and audio back ends, extra input back ends, and how the
// frame delta is taken. Headless runs use the null back ends and a fixed 1/60 s frame; a window
// uses SDL for all of it and real time; screenshots draw offscreen at a fixed frame.
#include "platform/render/RenderBackend.hpp"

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
    /// The real seconds the next frame covers (waits for it where there is a display).
    virtual float NextFrameDelta() = 0;
    virtual bool headless() const = 0;
};

/// The null renderer and audio at a fixed frame delta.
std::unique_ptr<Backends> MakeHeadlessBackends(const host::Engine& engine, float frameDelta);

/// A window (1280x720, resizable; fullscreen when asked) with the SDL renderer, SDL_mixer audio
/// (silent, after one line in the log, without an audio device) and SDL input, frames timed by
/// the real clock. Null when there is no display; `whyNot` then says why.
std::unique_ptr<Backends> MakeWindowBackends(bool fullscreen, std::string& whyNot);

/// The SDL renderer drawing offscreen at `size` (no display needed), null audio, a fixed frame
/// delta: screenshots. Null (logged) when SDL cannot draw offscreen.
std::unique_ptr<Backends> MakeOffscreenBackends(const host::Engine& engine, float frameDelta, host::ScreenSize size);
