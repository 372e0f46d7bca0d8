// Fails any test that leaves handlers on the process-wide hubs (and the other static events):
// a component that subscribes on activation must unsubscribe on deactivation, and a handler
// left behind would reach into the next test's objects. The check runs after every test of
// every program that links the test support, and clears what it found so the next test starts
// clean.
#include "core/EventManager.hpp"
#include "core/GUIEvents.hpp"
#include "core/LevelEvents.hpp"
#include "core/MenuEvents.hpp"
#include "enemies/Enemy.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class HubHandlersCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& info) override {
        if (info.result()->Skipped()) return;
        std::string left;
        auto check = [&](const char* name, auto& list) {
            if (list.Empty()) return;
            left += std::string(left.empty() ? "" : ", ") + name + " (" + std::to_string(list.Count()) + ")";
            list.Clear();
        };
        check("EventManager::OnDropPickupEvent", EventManager::OnDropPickupEvent);
        check("EventManager::OnPlayerHealthChangeEvent", EventManager::OnPlayerHealthChangeEvent);
        check("EventManager::OnControlsChange", EventManager::OnControlsChange);
        check("EventManager::OnDamageAppliedOnScreenEvent", EventManager::OnDamageAppliedOnScreenEvent);
        check("EventManager::OnScoreUpdateEvent", EventManager::OnScoreUpdateEvent);
        check("EventManager::OnNotificationTextUpdate", EventManager::OnNotificationTextUpdate);
        check("EventManager::OnObjectDestroyedByPlayer", EventManager::OnObjectDestroyedByPlayer);
        check("EventManager::OnOSTstateChange", EventManager::OnOSTstateChange);
        check("EventManager::OnSFXstateChange", EventManager::OnSFXstateChange);
        check("EventManager::OnCameraShakeEvent", EventManager::OnCameraShakeEvent);
        check("EventManager::OnCameraFocus", EventManager::OnCameraFocus);
        check("LevelEvents::OnNewLevelCreate", LevelEvents::OnNewLevelCreate);
        check("LevelEvents::OnStateUpdate", LevelEvents::OnStateUpdate);
        check("LevelEvents::OnStateRequest", LevelEvents::OnStateRequest);
        check("LevelEvents::OnEnemySpawn", LevelEvents::OnEnemySpawn);
        check("LevelEvents::OnBossEnter", LevelEvents::OnBossEnter);
        check("LevelEvents::OnBossDeath", LevelEvents::OnBossDeath);
        check("LevelEvents::OnCoinPickUp", LevelEvents::OnCoinPickUp);
        check("LevelEvents::OnLevelFinish", LevelEvents::OnLevelFinish);
        check("LevelEvents::OnMissionReward", LevelEvents::OnMissionReward);
        check("GUIEvents::UpdateCoinsEvent", GUIEvents::UpdateCoinsEvent);
        check("GUIEvents::UpdateUIEvent", GUIEvents::UpdateUIEvent);
        check("MenuEvents::LaunchShipEvent", MenuEvents::LaunchShipEvent);
        check("Enemy::OnAttackStep", Enemy::OnAttackStep);
        check("Health::OnDamageTaken", Health::OnDamageTaken);
        Achievements::ClearUnshown();  // toasts a test left unshown do not reach the next
        if (!left.empty()) ADD_FAILURE() << "the test left handlers on: " << left;
    }
};

// Test-end events reach the listeners in reverse order: appended after the result printer, the
// check runs before it, so the failure is printed and counted with the test that caused it.
const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new HubHandlersCheck);
    return true;
}();

}  // namespace

// Referenced by the linker option of the test support, so the check is in every test program.
extern "C" {
int starwake_hub_handlers_check = 0;
}
