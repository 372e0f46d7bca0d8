#pragma once
// Game time and real time of the frame loop.
//
// Game time runs at `timeScale` (0 pauses it); real time does not. During the physics phase
// `deltaTime` is the fixed step (0.02 s), as physics-step hooks expect.
#include <cstdint>

namespace host {

/// Frame deltas are 32-bit floats, so sums drift by a few ulps; waits due within this many
/// seconds count as due (a 0.1 s wait at 0.01 s frames ends on the 10th frame, not the 11th).
inline constexpr double kTimeTolerance = 1e-6;

struct Clock {
    /// Seconds of game time since the engine started (scaled by timeScale).
    double time = 0;
    /// Seconds of game time this frame (the fixed step during physics-step hooks).
    float deltaTime = 0;
    /// Multiplier of game time; 0 pauses game-time waits, physics and deltaTime.
    float timeScale = 1;
    /// Seconds of real time since the engine started (at a pace below 1, Engine::pace, the real
    /// time of the ticks: TickLoop::kTick each).
    double realTime = 0;
    /// Seconds of real time this frame, after clamping a stall to maximumDeltaTime.
    float unscaledDeltaTime = 0;
    /// The physics step in seconds of game time.
    float fixedDeltaTime = 0.02f;
    /// A frame never advances game time by more than this (a stall must not spiral physics).
    float maximumDeltaTime = 1.0f / 3.0f;
    /// The number of the current frame (counted from 1 when a frame starts; between frames, the last one).
    std::int64_t frameCount = 0;
};

}  // namespace host
