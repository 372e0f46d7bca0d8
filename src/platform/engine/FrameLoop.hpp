#pragma once
// The loop's body as one callback the host calls once per displayed frame. On the desktop
// RunToEnd calls it in a loop; a browser calls the same body from its animation frame, so the
// body never blocks beyond its own frame and keeps everything it needs between calls.
namespace host {

class FrameLoop {
public:
    virtual ~FrameLoop() = default;
    /// Runs one frame: its ticks, then its drawing. False once the loop is over (the game quit,
    /// its time ran out); then it must not be called again.
    virtual bool RunOneFrame() = 0;
};

/// The desktop's driver: runs frames until the loop is over.
inline void RunToEnd(FrameLoop& loop) {
    while (loop.RunOneFrame()) {
    }
}

}  // namespace host
