#pragma once
// What the game runs on: the render and audio back ends, extra input back ends, and how the
// frame delta is taken. Headless runs use the null back ends and a fixed 1/60 s frame.
#include <memory>

namespace host {
class AudioBackend;
class Engine;
class InputSystem;
class RenderBackend;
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
