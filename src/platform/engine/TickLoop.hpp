#pragma once
// Turns displayed frames of any length into fixed ticks of the engine.
//
// The game's state advances only in ticks of kTick seconds (each one Engine::Frame), whatever
// the display's rate: a frame of real time pays into an account, and every whole tick in it
// runs. A 144 Hz display runs a tick on most frames and none on some; a 30 Hz one runs two a
// frame. A frame that would run more than kMostTicksPerFrame ticks runs that many and drops
// the rest, so a machine too slow for the game sees it slow down instead of spiralling.
// Between ticks, alpha() says how far the display stands from the last tick toward the next,
// for drawing interpolated between the last two.
#include "platform/engine/Engine.hpp"

#include <functional>

namespace host {

class TickLoop {
public:
    /// Seconds of real time a tick stands for (game time is this times the time scale).
    /// 1/60 s: the frame every seeded run was played and balanced at.
    static constexpr float kTick = 1.0f / 60.0f;
    /// The most ticks one frame runs: 0.1 s. Below 10 frames a second the game slows down.
    static constexpr int kMostTicksPerFrame = 6;

    explicit TickLoop(Engine& engine) : engine_(engine) {}

    /// Pays `realDelta` seconds (negative counts as 0) times the engine's pace into the account and runs the ticks it
    /// covers, at most kMostTicksPerFrame; before each, `keepTicking` (when given) may say no,
    /// which ends the frame's ticks (a run's time limit ends on the same tick at any rate).
    /// Returns the number of ticks run.
    int Advance(double realDelta, const std::function<bool()>& keepTicking = {});
    /// Where the display stands between the last tick (0) and the next (towards 1), in [0, 1).
    float alpha() const;
    /// Ticks run since the loop began.
    std::int64_t ticks() const { return ticks_; }

private:
    Engine& engine_;
    double owed_ = 0;  // seconds of real time not yet run as ticks
    std::int64_t ticks_ = 0;
};

}  // namespace host
