#pragma once
// One play of the level scene: its state, its enemy counts, the waves left before the boss, and
// the bullet-hell achievement. A plain object owned by its LevelManager; it subscribes to the
// hubs when made and is unsubscribed when its LevelManager is deactivated.
#include "core/GameTypes.hpp"

namespace host {
class Engine;
class Entity;
}

class Level {
public:
    using LevelStates = ::LevelStates;

    /// Subscribes the run's five handlers and logs the difficulty.
    Level(host::Engine& engine, int wavesToSpawn, float levelDifficulty);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    LevelStates state = LevelStates::initializing;
    /// Waves left before the boss may come; each spawner pass removes one.
    int wavesLeft = 0;
    int enemiesSpawned = 0;
    /// Entities tagged "Enemy" destroyed or escaped during the run.
    int enemiesDestroyed = 0;
    /// The stored difficulty when the run was made.
    float levelDifficulty = 0;

    LevelStates State() const { return state; }
    /// Sets the state and announces it on LevelEvents.OnStateUpdate.
    void SetState(LevelStates value);

    void SubscribeToEvents();
    void UnsubscribeFromEvents();

    LevelStates ReturnState();
    void EnemySpawn();
    /// Counts an enemy gone; the first report after the last wave began moves `waves` to `boss`.
    void EnemyDestroyed(host::Entity* obj, bool byPlayer);
    /// The boss died: `end`, then FinishLevel(true).
    void BossDeathHandler();
    /// `end` (again, after a boss kill); reports the bullet-hell achievement when it is due.
    void LevelFinished(bool outcome);
    void RemoveWave();

    bool playerCanGetBulletHellAchievement() const { return playerCanGetBulletHellAchievement_; }

private:
    host::Engine& engine_;
    bool playerCanGetBulletHellAchievement_ = true;
};
