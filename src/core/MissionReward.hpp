#pragma once
// The coins a mission pays at its end, beside those picked up in flight: a won mission pays
// kWin, and kPerMission more for every mission after the first, so the reward keeps pace with
// the upgrades' rising prices; a failed one pays a quarter of that, so a try is never for
// nothing. Tuned with scripts/balance so that a player who wins most first missions affords the
// first upgrade (750 coins) after about three wins.
class MissionReward {
public:
    MissionReward() = delete;

    static constexpr int kWin = 150;
    static constexpr int kPerMission = 10;
    static constexpr int kFailShare = 4;  // a failed mission pays 1 / kFailShare of a win

    /// The reward of mission `mission` (1 for the first; below 1 counts as 1) by its outcome.
    static int For(bool won, int mission);
};
