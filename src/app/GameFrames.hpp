#pragma once
// The game's frame, the body of its loop: the ticks real time asks for, then one drawing of the
// world between the last two ticks, unless nothing would be seen (a hidden window, or a game
// paused while its window is in the background).
#include "app/Backends.hpp"
#include "platform/engine/FrameLoop.hpp"
#include "platform/engine/TickLoop.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace host {
class TickInterpolation;
}  // namespace host

class GameFrames : public host::FrameLoop {
public:
    /// `running` says whether the game goes on; it is asked before every tick too, so a run's
    /// time limit ends on the same tick at any frame rate.
    GameFrames(host::Engine& engine, Backends& backends, host::TickInterpolation& draw, std::function<bool()> running)
        : engine_(engine), backends_(backends), draw_(draw), ticks_(engine), running_(std::move(running)) {}

    /// Runs `detour` before each frame (a replay watched from the outro, which runs frames of
    /// its own); when it says it ran, the real time it took is not the game's: the next frame
    /// starts counting afresh.
    void SetDetour(std::function<bool()> detour) { detour_ = std::move(detour); }

    bool RunOneFrame() override;
    /// The engine whose frames these are (a test's driver reaches the game through it).
    host::Engine& engine() const { return engine_; }
    /// One line for the log: frames drawn and ticks run over the real time they took.
    std::string Summary() const;

private:
    host::Engine& engine_;
    Backends& backends_;
    host::TickInterpolation& draw_;
    host::TickLoop ticks_;
    std::function<bool()> running_;
    std::function<bool()> detour_;
    bool drew_ = true;
    std::int64_t frames_ = 0, drawn_ = 0;
    std::uint64_t sceneDrawn_ = 0;  // the scene load whose first frame was last drawn
    double seconds_ = 0;
};
