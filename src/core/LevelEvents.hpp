#pragma once
// The life of the current level run: creation, state changes, spawns, boss entry and death,
// coins, finish, the mission reward; and one query, the current level state.
// Raises deliver synchronously, in subscription order, to the handlers present at the raise.
// The lists are process-wide and survive scene loads.
#include "core/Delegate.hpp"
#include "core/Event.hpp"
#include "core/GameTypes.hpp"

class LevelEvents {
public:
    LevelEvents() = delete;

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

    static EventOf<LevelCreate> OnNewLevelCreate;
    static EventOf<StateUpdate> OnStateUpdate;
    /// The answerers of the state query; the `Level` adds its `ReturnState` here directly.
    static DelegateOf<StateRequest> OnStateRequest;
    static EventOf<EnemySpawn> OnEnemySpawn;
    static EventOf<BossEntry> OnBossEnter;
    static EventOf<BossDeath> OnBossDeath;
    static EventOf<CoinPickup> OnCoinPickUp;
    static EventOf<LevelFinish> OnLevelFinish;
    static EventOf<RewardPaid> OnMissionReward;

    static void CreateNewLevel(Level* level);
    static void UpdateLevelState(LevelStates state);
    /// The last answerer's answer; `initializing` when nobody answers.
    static LevelStates RequestLevelState();
    static void SpawnEnemy();
    static void BossEntered(host::Entity* boss);
    static void BossDied();
    static void PickUpCoin(int value);
    static void FinishLevel(bool completedOrFailed);
    static void PayMissionReward(int coins);
};
