/*
 * Fires the whole ring before the routine first yields: 20 bolts in steps of 720 / 20 = 36
 * degrees.
 */
#include "player/Fireblast.hpp"

void Fireblast::LaunchSpiral(DropType type) {
    if (type == DropType::Fireblast) StartRoutine(Blast());
}

host::Routine Fireblast::Blast() {
    if (volleys_ > 0) {
        const int step = 720 / volleys_;
        for (int i = 0; i < volleys_; ++i) Fire(static_cast<float>(step * i), speed_);
    }
    co_await host::NextFrame{};
}
