// Lists what a test left subscribed on its engine's hubs (see HubHandlersCheck.hpp).
#include "support/HubHandlersCheck.hpp"

#include "bosses/Boss.hpp"
#include "combat/Health.hpp"
#include "core/EventManager.hpp"
#include "core/GUIEvents.hpp"
#include "core/LevelEvents.hpp"
#include "core/MenuEvents.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/WavesControl.hpp"
#include "level/EnemySpawner.hpp"
#include "platform/engine/Engine.hpp"

#include <gtest/gtest.h>

namespace testing_support {

// Goes through the hub types one by one: Find gives the engine's object or null, a null one is
// skipped, and its lists go through check, which adds to left. The result therefore names lists in
// the order written here. A list with no check line goes unnoticed, so a new event needs a line of
// its own, with its label typed by hand.
std::string TakeHandlersLeft(host::Engine& engine) {
    std::string left;
    // Takes the list as auto& so that one body serves lists of different types; a list only has to
    // offer Empty, Count and Clear. With one handler on OnScoreUpdateEvent and two on OnBossDeath,
    // left ends as "EventManager::OnScoreUpdateEvent (1), LevelEvents::OnBossDeath (2)".
    auto check = [&](const char* name, auto& list) {
        if (list.Empty()) return;
        left += std::string(left.empty() ? "" : ", ") + name + " (" + std::to_string(list.Count()) + ")";
        // Must come after Count has been read for the text. A second call then reports only
        // handlers added since.
        list.Clear();
    };
    if (auto* hub = engine.Find<EventManager>()) {
        check("EventManager::OnDropPickupEvent", hub->OnDropPickupEvent);
        check("EventManager::OnPlayerHealthChangeEvent", hub->OnPlayerHealthChangeEvent);
        check("EventManager::OnControlsChange", hub->OnControlsChange);
        check("EventManager::OnDamageAppliedOnScreenEvent", hub->OnDamageAppliedOnScreenEvent);
        check("EventManager::OnScoreUpdateEvent", hub->OnScoreUpdateEvent);
        check("EventManager::OnNotificationTextUpdate", hub->OnNotificationTextUpdate);
        check("EventManager::OnObjectDestroyedByPlayer", hub->OnObjectDestroyedByPlayer);
        check("EventManager::OnOSTstateChange", hub->OnOSTstateChange);
        check("EventManager::OnSFXstateChange", hub->OnSFXstateChange);
        check("EventManager::OnCameraShakeEvent", hub->OnCameraShakeEvent);
        check("EventManager::OnCameraFocus", hub->OnCameraFocus);
    }
    if (auto* hub = engine.Find<LevelEvents>()) {
        check("LevelEvents::OnNewLevelCreate", hub->OnNewLevelCreate);
        check("LevelEvents::OnStateUpdate", hub->OnStateUpdate);
        check("LevelEvents::OnStateRequest", hub->OnStateRequest);
        check("LevelEvents::OnEnemySpawn", hub->OnEnemySpawn);
        check("LevelEvents::OnBossEnter", hub->OnBossEnter);
        check("LevelEvents::OnBossDeath", hub->OnBossDeath);
        check("LevelEvents::OnCoinPickUp", hub->OnCoinPickUp);
        check("LevelEvents::OnLevelFinish", hub->OnLevelFinish);
        check("LevelEvents::OnMissionReward", hub->OnMissionReward);
    }
    if (auto* hub = engine.Find<GUIEvents>()) {
        check("GUIEvents::UpdateCoinsEvent", hub->UpdateCoinsEvent);
        check("GUIEvents::UpdateUIEvent", hub->UpdateUIEvent);
    }
    if (auto* hub = engine.Find<MenuEvents>()) {
        check("MenuEvents::LaunchShipEvent", hub->LaunchShipEvent);
    }
    // From here on the lists sit in Taps types nested in game classes, looked up like the hubs.
    // The labels leave out Taps, so "Health::OnDamageTaken" is the list in Health::Taps.
    if (auto* taps = engine.Find<Health::Taps>()) {
        check("Health::OnDamageTaken", taps->OnDamageTaken);
    }
    if (auto* taps = engine.Find<Enemy::Taps>()) {
        check("Enemy::OnAttackStep", taps->OnAttackStep);
    }
    if (auto* taps = engine.Find<Boss::Taps>()) {
        check("Boss::OnFightEvent", taps->OnFightEvent);
    }
    if (auto* taps = engine.Find<EnemySpawner::Taps>()) {
        check("EnemySpawner::OnFormationStart", taps->OnFormationStart);
        check("EnemySpawner::OnBossSpawned", taps->OnBossSpawned);
    }
    if (auto* taps = engine.Find<WavesControl::Taps>()) {
        check("WavesControl::OnWaveNews", taps->OnWaveNews);
    }
    if (auto* taps = engine.Find<AsteroidAreaControl::Taps>()) {
        check("AsteroidAreaControl::OnAsteroidSpawned", taps->OnAsteroidSpawned);
    }
    return left;
}

}  // namespace testing_support

// Referenced by the linker option of the test support, so the check is in every test program.
extern "C" {
// C linkage keeps the symbol spelled exactly like this, so a rename must be made in the linker
// option too. Nothing in this file reads the value.
int starwake_hub_handlers_check = 0;
}
