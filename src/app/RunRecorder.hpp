#pragma once
// The account of one level run for `--runs`: how it ended and when, what hit the ship each time
// (the last one is the death's cause), kills, coins picked up and escapes, these also for a few
// seconds after the finish, as the outro counts them, and the mission reward. Listens to the hubs
// while it exists; the hits are named from the scene at the moment they land.
#include "core/GameTypes.hpp"

#include <optional>
#include <string>
#include <vector>

class Level;
namespace host {
class Engine;
class Entity;
}  // namespace host

struct RunOutcome {
    /// The level's end: true won, false lost; nothing while it goes on (or when time ran out).
    std::optional<bool> won;
    /// Seconds of game time from the level run's creation (a boss run's: from its `boss` state)
    /// to its end (or to now).
    double seconds = 0;
    /// What hit the ship, in order.
    std::vector<std::string> hits;
    int kills = 0, coins = 0, escapes = 0;
    /// The mission reward paid at the end (0 while it goes on).
    int reward = 0;
    /// The level run's difficulty.
    float difficulty = 0;
};

class RunRecorder {
public:
    /// `fromBoss`: the time counts from the level's `boss` state, for a fight (0 until then).
    explicit RunRecorder(host::Engine& engine, bool fromBoss = false);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    /// The run so far (seconds counted up to now while it goes on).
    RunOutcome outcome() const;
    bool finished() const { return outcome_.won.has_value(); }
    /// Finished, and what the run earned has landed: kSettleSeconds have passed since the finish
    /// (a boss's coins fly to the ship after its death), or the next level run has begun.
    bool settled() const;
    /// Seconds of game time since the level ended (0 while it goes on).
    double sinceFinish() const;

    /// Seconds after the finish in which kills, coins and escapes still count.
    static constexpr double kSettleSeconds = 3.0;

    // Hub handlers.
    void LevelCreated(Level* level);
    void StateChanged(LevelStates state);
    void LevelFinished(bool won);
    void ObjectDestroyed(host::Entity* entity, bool byPlayer);
    void CoinPickedUp(int value);
    void RewardPaid(int coins);
    void Hit(host::Entity* entity, float damage, float healthLeft);

private:
    /// Subscribes every handler of the hubs (or, with false, unsubscribes them).
    void Listen(bool on);
    host::Engine& engine_;
    RunOutcome outcome_;
    double startedAt_ = -1, finishedAt_ = -1;
    bool fatalTold_ = false;
    bool fromBoss_ = false;
    bool levelSeen_ = false;
    bool nextLevel_ = false;  // a second level run began: the account is closed
    bool rewardSeen_ = false;
};
