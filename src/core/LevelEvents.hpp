#pragma once
// The life of the current level run: creation, state changes, spawns, boss entry and death,
// coins, finish, the mission reward; and one query, the current level state.
// Raises deliver synchronously, in subscription order, to the handlers present at the raise.
// One per engine (engine.Service<LevelEvents>()); the lists survive scene loads.
#include "core/Delegate.hpp"
#include "core/Event.hpp"
#include "core/GameTypes.hpp"

class LevelEvents {
public:
    using LevelCreate = void(Level* level);
    using StateUpdate = void(LevelStates state);
    using StateRequest = LevelStates();
    using EnemySpawn = void();
    /// A boss begins its entry: its entity, which carries the Boss and its Health.
    using BossEntry = void(host::Entity* boss);
    using BossDeath = void();
    /// Coins picked up (always 1).
    using CoinPickup = void(int value);
    /// True: the level was completed (boss destroyed); false: it failed (ship destroyed).
    using LevelFinish = void(bool completedOrFailed);
    /// The mission reward, paid into the coins at the finish.
    using RewardPaid = void(int coins);

    EventOf<LevelCreate> OnNewLevelCreate;
    EventOf<StateUpdate> OnStateUpdate;
    /// The answerers of the state query; the `Level` adds its `ReturnState` here directly.
    DelegateOf<StateRequest> OnStateRequest;
    EventOf<EnemySpawn> OnEnemySpawn;
    EventOf<BossEntry> OnBossEnter;
    EventOf<BossDeath> OnBossDeath;
    EventOf<CoinPickup> OnCoinPickUp;
    EventOf<LevelFinish> OnLevelFinish;
    EventOf<RewardPaid> OnMissionReward;

    void CreateNewLevel(Level* level);
    void UpdateLevelState(LevelStates state);
    /// The last answerer's answer; `initializing` when nobody answers.
    LevelStates RequestLevelState();
    void SpawnEnemy();
    void BossEntered(host::Entity* boss);
    void BossDied();
    void PickUpCoin(int value);
    void FinishLevel(bool completedOrFailed);
    void PayMissionReward(int coins);
};
