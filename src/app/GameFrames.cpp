/*
 * Each frame measures real time, runs the ticks it asks for, then draws if there is something to
 * see, and the totals it keeps feed the closing summary.
 */
#include "app/GameFrames.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/TickInterpolation.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

bool GameFrames::RunOneFrame() {
    if (!running_()) return false;
    if (detour_ && detour_()) backends_.NextFrameDelta(false);  // the detour's time is not the game's
    // Passes the previous frame's outcome, so this must come before drew_ is set anew below.
    const float delta = backends_.NextFrameDelta(drew_);
    seconds_ += delta;
    ++frames_;
    ticks_.Advance(delta, running_);
    const bool pausedAway = !engine_.focused() && engine_.clock().timeScale == 0;
    drew_ = backends_.shown() && !pausedAway;
    if (drew_) {
        draw_.Draw(engine_, ticks_.alpha());
        ++drawn_;
        // Compares load counts, not names, so loading the same scene again logs again.
        if (engine_.sceneLoads() != sceneDrawn_ && engine_.scene()) {
            sceneDrawn_ = engine_.sceneLoads();
            host::Log::Info("first frame of scene \"" + engine_.scene()->name() + "\" drawn");
        }
    }
    // Asked again because the ticks may have ended the game; that last frame is still drawn.
    return running_();
}

std::string GameFrames::Summary() const {
    const double perSecond = static_cast<double>(drawn_) / std::max(seconds_, 1e-9);
    return "drew " + std::to_string(drawn_) + " of " + std::to_string(frames_) + " frames and ran " + std::to_string(ticks_.ticks()) + " ticks in " +
           std::to_string(seconds_) + " s (" + std::to_string(static_cast<int>(perSecond + 0.5)) + " frames a second)";
}
