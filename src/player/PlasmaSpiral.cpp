/*
 * Runs two coroutines side by side that differ only in the sign of their angles.
 */
#include "player/PlasmaSpiral.hpp"

namespace {
constexpr float kBoltInterval = 0.03f;
}

void PlasmaSpiral::LaunchSpiral(DropType type) {
    if (type != DropType::PlasmaSpiral) return;
    StartRoutine(Spiral(+1));
    StartRoutine(Spiral(-1));
}

host::Routine PlasmaSpiral::Spiral(float sense) {
    if (volleys_ <= 0) co_return;
    // Whole degrees: 30 bolts give 24, so bolt 15 stands at 360 and begins the second turn.
    const int step = 720 / volleys_;
    for (int i = 0; i < volleys_; ++i) {
        Fire(sense * static_cast<float>(step * i), speed_);
        co_await host::WaitForSeconds{kBoltInterval};
    }
}
