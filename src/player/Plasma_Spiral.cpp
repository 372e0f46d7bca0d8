/*
 * Runs one pick-up as two routines side by side that fire at mirrored angles.
 */
#include "player/Plasma_Spiral.hpp"

namespace {
constexpr float kBoltInterval = 0.03f;
}

void Plasma_Spiral::LaunchSpiral(DropType type) {
    if (type != DropType::Plasma_Spiral) return;
    StartRoutine(Spiral(+1));
    StartRoutine(Spiral(-1));
}

host::Routine Plasma_Spiral::Spiral(float sense) {
    if (volleys_ <= 0) co_return;
    // Thirty bolts give 24 degrees each, ending at 696; the check above prevents division by zero.
    const int step = 720 / volleys_;
    for (int i = 0; i < volleys_; ++i) {
        Fire(sense * static_cast<float>(step * i), speed_);
        co_await host::WaitForSeconds{kBoltInterval};
    }
}
