#include "core/Level.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "services/Achievements.hpp"

#include <cstdio>

Level::Level(int wavesToSpawn, float difficulty) : wavesLeft(wavesToSpawn), levelDifficulty(difficulty) {
    SubscribeToEvents();
    char line[64];
    std::snprintf(line, sizeof line, "Level difficulty: %g", static_cast<double>(levelDifficulty));
    host::Log::Info(line);
}

void Level::SetState(LevelStates value) {
    state = value;
    LevelEvents::UpdateLevelState(value);
}

void Level::SubscribeToEvents() {
    LevelEvents::OnLevelFinish.Subscribe<&Level::LevelFinished>(this);
    LevelEvents::OnStateRequest.Subscribe<&Level::ReturnState>(this);
    LevelEvents::OnEnemySpawn.Subscribe<&Level::EnemySpawn>(this);
    EventManager::OnObjectDestroyedByPlayer.Subscribe<&Level::EnemyDestroyed>(this);
    LevelEvents::OnBossDeath.Subscribe<&Level::BossDeathHandler>(this);
}

void Level::UnsubscribeFromEvents() {
    LevelEvents::OnLevelFinish.Unsubscribe<&Level::LevelFinished>(this);
    LevelEvents::OnStateRequest.Unsubscribe<&Level::ReturnState>(this);
    LevelEvents::OnEnemySpawn.Unsubscribe<&Level::EnemySpawn>(this);
    EventManager::OnObjectDestroyedByPlayer.Unsubscribe<&Level::EnemyDestroyed>(this);
    LevelEvents::OnBossDeath.Unsubscribe<&Level::BossDeathHandler>(this);
}

LevelStates Level::ReturnState() { return state; }

void Level::EnemySpawn() { ++enemiesSpawned; }

void Level::EnemyDestroyed(host::Entity* obj, bool byPlayer) {
    if (obj && obj->tag == k::Tags::ENEMY) {
        ++enemiesDestroyed;
        if (!byPlayer) playerCanGetBulletHellAchievement_ = false;
    }
    if (wavesLeft == 0 && state == LevelStates::waves) SetState(LevelStates::boss);
}

void Level::BossDeathHandler() {
    SetState(LevelStates::end);
    LevelEvents::FinishLevel(true);
}

void Level::LevelFinished(bool /*outcome*/) {
    SetState(LevelStates::end);
    if (playerCanGetBulletHellAchievement_) Achievements::Report(Achievement::ACH_BULLET_HELL);
}

void Level::RemoveWave() { --wavesLeft; }
