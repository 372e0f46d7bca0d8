#pragma once
// A source of input (SDL events, a scripted timeline, an autopilot). The input system calls every
// installed back end once at the start of each frame, after clearing last frame's one-frame flags.
namespace host {

class Engine;
class Input;

class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Feeds this frame's events into `input` (and focus or quit into `engine`). The clock
    /// already shows the new frame: its number, game time and real time.
    virtual void Feed(Engine& engine, Input& input) = 0;
};

}  // namespace host
