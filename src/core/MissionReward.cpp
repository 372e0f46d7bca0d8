/*
 * Computes a mission's payout: mission 3 gives 150 + 2 x 10 = 170 when won, and 170 / 4 = 42 when
 * failed.
 */
#include "core/MissionReward.hpp"

#include "core/Saturating.hpp"

#include <algorithm>

int MissionReward::For(bool won, int mission) {
    const int after = std::max(mission, 1) - 1;
    const int win = Saturating::Add(kWin, Saturating::Multiply(kPerMission, after));
    return won ? win : win / kFailShare;
}
