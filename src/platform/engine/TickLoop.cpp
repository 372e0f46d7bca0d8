#include "platform/engine/TickLoop.hpp"

#include <algorithm>

namespace host {

namespace {
// Frame lengths arrive as floats (1/60 s is 0.016666668): a frame short of a whole tick by
// rounding alone still runs it.
constexpr double kRounding = 1e-6;
}  // namespace

int TickLoop::Advance(double realDelta, const std::function<bool()>& keepTicking) {
    const double tick = kTick;
    owed_ += std::max(realDelta, 0.0) * static_cast<double>(engine_.pace());
    int ran = 0;
    while (owed_ >= tick - kRounding && ran < kMostTicksPerFrame) {
        if (engine_.quitRequested() || (keepTicking && !keepTicking())) {
            owed_ = std::min(owed_, tick);  // nothing more runs; keep the account from growing
            return ran;
        }
        engine_.Frame(kTick);
        owed_ -= tick;
        ++ran;
        ++ticks_;
    }
    // Time a slow frame could not run is dropped, not owed: the game slows down.
    if (ran == kMostTicksPerFrame) owed_ = std::min(owed_, tick - kRounding);
    owed_ = std::max(owed_, 0.0);
    return ran;
}

float TickLoop::alpha() const {
    return static_cast<float>(std::clamp(owed_ / static_cast<double>(kTick), 0.0, 0.999999));
}

}  // namespace host
