/*
 * Drives one level run from hub events: spawn and destruction reports update the counters, and the
 * first destruction report in `waves` with no waves left starts the boss phase. Wins and losses
 * both close the run through the finish event. The hubs hold this object's address, so
 * UnsubscribeFromEvents must run before it is destroyed.
 */
#include "core/Level.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "services/Achievements.hpp"

#include <cstdio>

Level::Level(host::Engine& engine, int wavesToSpawn, float difficulty)
    : wavesLeft(wavesToSpawn), levelDifficulty(difficulty), engine_(engine) {
    SubscribeToEvents();
    char line[64];
    std::snprintf(line, sizeof line, "Level difficulty: %g", static_cast<double>(levelDifficulty));
    host::Log::Info(line);
}

void Level::SetState(LevelStates value) {
    // Stored before the announcement, so a handler that asks this run for its state meanwhile gets
    // the new value.
    state = value;
    engine_.Service<LevelEvents>().UpdateLevelState(value);
}

void Level::SubscribeToEvents() {
    engine_.Service<LevelEvents>().OnLevelFinish.Subscribe<&Level::LevelFinished>(this);
    engine_.Service<LevelEvents>().OnStateRequest.Subscribe<&Level::ReturnState>(this);
    engine_.Service<LevelEvents>().OnEnemySpawn.Subscribe<&Level::EnemySpawn>(this);
    engine_.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&Level::EnemyDestroyed>(this);
    engine_.Service<LevelEvents>().OnBossDeath.Subscribe<&Level::BossDeathHandler>(this);
}

void Level::UnsubscribeFromEvents() {
    engine_.Service<LevelEvents>().OnLevelFinish.Unsubscribe<&Level::LevelFinished>(this);
    engine_.Service<LevelEvents>().OnStateRequest.Unsubscribe<&Level::ReturnState>(this);
    engine_.Service<LevelEvents>().OnEnemySpawn.Unsubscribe<&Level::EnemySpawn>(this);
    engine_.Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&Level::EnemyDestroyed>(this);
    engine_.Service<LevelEvents>().OnBossDeath.Unsubscribe<&Level::BossDeathHandler>(this);
}

LevelStates Level::ReturnState() { return state; }

void Level::EnemySpawn() { ++enemiesSpawned; }

void Level::EnemyDestroyed(host::Entity* obj, bool byPlayer) {
    if (obj && obj->tag == k::Tags::ENEMY) {
        ++enemiesDestroyed;
        // One enemy gone without the player's doing ends the chance for the whole run.
        if (!byPlayer) playerCanGetBulletHellAchievement_ = false;
    }
    // Stands outside the tag check, so a report for any object, even a null one, can start the
    // boss phase; the state test stops later reports from starting it again.
    if (wavesLeft == 0 && state == LevelStates::waves) SetState(LevelStates::boss);
}

void Level::BossDeathHandler() {
    SetState(LevelStates::end);
    // Raises OnLevelFinish, which re-enters this object through LevelFinished, so `end` is
    // announced a second time.
    engine_.Service<LevelEvents>().FinishLevel(true);
}

void Level::LevelFinished(bool /*outcome*/) {
    SetState(LevelStates::end);
    if (playerCanGetBulletHellAchievement_) engine_.Service<Achievements>().Report(Achievement::ACH_BULLET_HELL);
}

void Level::RemoveWave() { --wavesLeft; }
