/*
 * Folds hub events into one RunOutcome. The first level created supplies the difficulty, the
 * finish is stamped from the engine's clock, and kills, coins and escapes go on adding until
 * settled() turns true. The handlers share the time stamps and flags, so the order in which events
 * arrive decides what counts.
 */
#include "app/RunRecorder.hpp"

#include "combat/HitCause.hpp"
#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"

RunRecorder::RunRecorder(host::Engine& engine, bool fromBoss) : engine_(engine), fromBoss_(fromBoss) { Listen(true); }

// The hubs were given this object's address, so it has to be withdrawn here, while the engine
// still exists.
RunRecorder::~RunRecorder() { Listen(false); }

void RunRecorder::Listen(bool on) {
    engine_.Service<LevelEvents>().OnNewLevelCreate.Subscribed<&RunRecorder::LevelCreated>(this, on);
    engine_.Service<LevelEvents>().OnStateUpdate.Subscribed<&RunRecorder::StateChanged>(this, on);
    engine_.Service<LevelEvents>().OnLevelFinish.Subscribed<&RunRecorder::LevelFinished>(this, on);
    engine_.Service<LevelEvents>().OnCoinPickUp.Subscribed<&RunRecorder::CoinPickedUp>(this, on);
    engine_.Service<LevelEvents>().OnMissionReward.Subscribed<&RunRecorder::RewardPaid>(this, on);
    engine_.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribed<&RunRecorder::ObjectDestroyed>(this, on);
    engine_.Service<Health::Taps>().OnDamageTaken.Subscribed<&RunRecorder::Hit>(this, on);
}

// Fills in the seconds on a copy, so asking mid-run changes nothing. A stamp of -1 means not yet:
// started at 2 and finished at 14.5 gives 12.5, and no start gives 0.
RunOutcome RunRecorder::outcome() const {
    RunOutcome o = outcome_;
    const double end = finishedAt_ >= 0 ? finishedAt_ : engine_.clock().time;
    o.seconds = startedAt_ >= 0 ? end - startedAt_ : 0;
    return o;
}

double RunRecorder::sinceFinish() const { return finishedAt_ >= 0 ? engine_.clock().time - finishedAt_ : 0; }

bool RunRecorder::settled() const { return finished() && (nextLevel_ || sinceFinish() >= kSettleSeconds); }

void RunRecorder::LevelCreated(Level* level) {
    if (levelSeen_) {  // the account is of the first level only
        nextLevel_ = true;
        return;
    }
    levelSeen_ = true;
    if (!fromBoss_) startedAt_ = engine_.clock().time;
    outcome_.difficulty = level->levelDifficulty;
}

void RunRecorder::StateChanged(LevelStates state) {
    if (fromBoss_ && state == LevelStates::boss && startedAt_ < 0) startedAt_ = engine_.clock().time;
}

void RunRecorder::LevelFinished(bool won) {
    // Tests that a result exists, not which one, so a loss is as final as a win.
    if (outcome_.won) return;  // a death after a boss kill changes nothing
    outcome_.won = won;
    finishedAt_ = engine_.clock().time;
}

void RunRecorder::ObjectDestroyed(host::Entity* entity, bool byPlayer) {
    if (settled() || !entity || entity->tag != k::Tags::ENEMY) return;
    ++(byPlayer ? outcome_.kills : outcome_.escapes);
}

void RunRecorder::CoinPickedUp(int value) {
    if (!settled()) outcome_.coins += value;
}

void RunRecorder::RewardPaid(int coins) {
    if (rewardSeen_) return;  // the first level's only
    rewardSeen_ = true;
    outcome_.reward = coins;
}

void RunRecorder::Hit(host::Entity* entity, float /*damage*/, float healthLeft) {
    if (!entity || entity->tag != k::Tags::PLAYER || !engine_.scene()) return;
    // The fatal hit is told after the loss it caused; nothing after it, or after a win, counts.
    if (outcome_.won && (*outcome_.won || fatalTold_ || healthLeft > 0)) return;
    // With a result present, only a lost run's first hit that leaves no health gets this far; the
    // flag shuts out the ones after it.
    if (outcome_.won) fatalTold_ = true;
    outcome_.hits.push_back(HitCause::Of(*engine_.scene(), entity->position().xy()).name);
}
