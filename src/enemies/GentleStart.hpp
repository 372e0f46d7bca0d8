#pragma once
// The gentle first minute of a new profile. A level run starts gently when its profile is new:
// the stored difficulty is still the fresh 0.01 (or below) and no run of the profile has yet
// flown a minute of waves ("FirstMinutePlayed"). Then, until `seconds` of game time after
// `waves` was first announced, Pace() is `pace` and the enemy spawner waits that many times as
// long before each formation; and for the first `holdFire` seconds of them the enemy ships that
// come into view hold their fire (HoldsFire), so a new player first learns to fly and to aim
// before the first bullets come. After the minute the run goes on at full pace and
// the profile remembers the minute as played, so later runs start at full pace at once. A run
// lost before the minute is over leaves the next run gentle too. "Reset progress" deletes the
// key with the rest, and the next run is gentle again.
//
// It sits on the level's game controller (tagged "GameController"); Find() gives it to the
// spawner and the ships.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

namespace host {
class Scene;
}

class GentleStart : public host::Component {
public:
    /// The gentle start on the scene's game controller; null when it has none.
    static const GentleStart* Find(const host::Scene& scene);

    /// Seconds of game time from the first `waves` that come gently.
    float seconds = 60;
    /// How many times as long the spawner waits before each formation meanwhile.
    float pace = 2;
    /// Seconds from the first `waves` during which ships coming into view hold their fire.
    float holdFire = 10;

    void OnActivate() override;
    void OnDeactivate() override;
    /// Decides from the profile whether this run starts gently.
    void OnFirstFrame() override;

    /// True while the run comes gently.
    bool gentle() const { return gentle_; }
    /// The factor on the spawner's waits now: `pace` while gentle, else 1.
    float Pace() const { return gentle_ ? pace : 1.0f; }
    /// True while ships coming into view hold their fire: from the first `waves` on, for
    /// `holdFire` seconds.
    bool HoldsFire() const { return holding_; }

    void CheckForLevelState(LevelStates state);

private:
    host::Routine FirstMinute();

    bool gentle_ = false;
    bool started_ = false;  // the first `waves` came
    bool holding_ = false;
};
