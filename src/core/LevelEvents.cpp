/*
 * Passes each call on to one event or delegate and stores no level state: UpdateLevelState only
 * announces a value, while RequestLevelState asks the subscribed answerers and supplies
 * `initializing` for when there is none.
 */
#include "core/LevelEvents.hpp"

void LevelEvents::CreateNewLevel(Level* level) { OnNewLevelCreate.Raise(level); }
void LevelEvents::UpdateLevelState(LevelStates state) { OnStateUpdate.Raise(state); }
LevelStates LevelEvents::RequestLevelState() { return OnStateRequest.Invoke(LevelStates::initializing); }
void LevelEvents::SpawnEnemy() { OnEnemySpawn.Raise(); }
void LevelEvents::BossEntered(host::Entity* boss) { OnBossEnter.Raise(boss); }
void LevelEvents::BossDied() { OnBossDeath.Raise(); }
void LevelEvents::PickUpCoin(int value) { OnCoinPickUp.Raise(value); }
void LevelEvents::FinishLevel(bool completedOrFailed) { OnLevelFinish.Raise(completedOrFailed); }
void LevelEvents::PayMissionReward(int coins) { OnMissionReward.Raise(coins); }
