#include "core/EventManager.hpp"
#include "core/GUIEvents.hpp"
#include "core/LevelEvents.hpp"
#include "core/MenuEvents.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Listens to every hub member and writes one line per call, so a raise that reaches the wrong
// list or drops an argument shows in the log.
struct Everything {
    Log log;
    LevelStates answer = LevelStates::boss;

    void Drop(DropType t) { Add("drop", static_cast<int>(t)); }
    void Health(float h) { Add("health", h); }
    void Controls(ControlType t) { Add("controls", static_cast<int>(t)); }
    void Damage(float d, host::Vec3 p) { Add("damage", d, p.x, p.y, p.z); }
    void Score(int s) { Add("score", s); }
    void Text(std::string_view t) { Add("text", t); }
    void Destroyed(host::Entity* e, bool yes) { Add("destroyed", e != nullptr, yes); }
    void OST(bool on) { Add("ost", on); }
    void SFX(bool on) { Add("sfx", on); }
    void Shake(float d) { Add("shake", d); }
    void Focus(host::Vec3 p, float size) { Add("focus", p.x, p.y, p.z, size); }
    void LevelCreated(Level* l) { Add("level", l != nullptr); }
    void State(LevelStates s) { Add("state", static_cast<int>(s)); }
    LevelStates Answer() { Add("asked"); return answer; }
    void Spawn() { Add("spawn"); }
    void BossDead() { Add("boss"); }
    void Coin(int v) { Add("coin", v); }
    void Finish(bool won) { Add("finish", won); }
    void Coins() { Add("coins"); }
    void UI() { Add("ui"); }
    void Launch() { Add("launch"); }

    template<class... T>
    void Add(const char* what, const T&... args) {
        std::ostringstream line;
        line << what;
        ((line << ' ' << args), ...);
        log.push_back(line.str());
    }

    void SubscribeAll() {
        EventManager::OnDropPickupEvent.Subscribe<&Everything::Drop>(this);
        EventManager::OnPlayerHealthChangeEvent.Subscribe<&Everything::Health>(this);
        EventManager::OnControlsChange.Subscribe<&Everything::Controls>(this);
        EventManager::OnDamageAppliedOnScreenEvent.Subscribe<&Everything::Damage>(this);
        EventManager::OnScoreUpdateEvent.Subscribe<&Everything::Score>(this);
        EventManager::OnNotificationTextUpdate.Subscribe<&Everything::Text>(this);
        EventManager::OnObjectDestroyedByPlayer.Subscribe<&Everything::Destroyed>(this);
        EventManager::OnOSTstateChange.Subscribe<&Everything::OST>(this);
        EventManager::OnSFXstateChange.Subscribe<&Everything::SFX>(this);
        EventManager::OnCameraShakeEvent.Subscribe<&Everything::Shake>(this);
        EventManager::OnCameraFocus.Subscribe<&Everything::Focus>(this);
        LevelEvents::OnNewLevelCreate.Subscribe<&Everything::LevelCreated>(this);
        LevelEvents::OnStateUpdate.Subscribe<&Everything::State>(this);
        LevelEvents::OnStateRequest.Subscribe<&Everything::Answer>(this);
        LevelEvents::OnEnemySpawn.Subscribe<&Everything::Spawn>(this);
        LevelEvents::OnBossDeath.Subscribe<&Everything::BossDead>(this);
        LevelEvents::OnCoinPickUp.Subscribe<&Everything::Coin>(this);
        LevelEvents::OnLevelFinish.Subscribe<&Everything::Finish>(this);
        GUIEvents::UpdateCoinsEvent.Subscribe<&Everything::Coins>(this);
        GUIEvents::UpdateUIEvent.Subscribe<&Everything::UI>(this);
        MenuEvents::LaunchShipEvent.Subscribe<&Everything::Launch>(this);
    }
};

// The hubs are process-wide: every test leaves them as it found them (empty).
class Hubs : public testing::Test {
protected:
    void TearDown() override {
        EventManager::OnDropPickupEvent.Clear();
        EventManager::OnPlayerHealthChangeEvent.Clear();
        EventManager::OnControlsChange.Clear();
        EventManager::OnDamageAppliedOnScreenEvent.Clear();
        EventManager::OnScoreUpdateEvent.Clear();
        EventManager::OnNotificationTextUpdate.Clear();
        EventManager::OnObjectDestroyedByPlayer.Clear();
        EventManager::OnOSTstateChange.Clear();
        EventManager::OnSFXstateChange.Clear();
        EventManager::OnCameraShakeEvent.Clear();
        EventManager::OnCameraFocus.Clear();
        LevelEvents::OnNewLevelCreate.Clear();
        LevelEvents::OnStateUpdate.Clear();
        LevelEvents::OnStateRequest.Clear();
        LevelEvents::OnEnemySpawn.Clear();
        LevelEvents::OnBossDeath.Clear();
        LevelEvents::OnCoinPickUp.Clear();
        LevelEvents::OnLevelFinish.Clear();
        LevelEvents::OnMissionReward.Clear();
        GUIEvents::UpdateCoinsEvent.Clear();
        GUIEvents::UpdateUIEvent.Clear();
        MenuEvents::LaunchShipEvent.Clear();
    }
};

void RaiseEverything() {
    auto* entity = reinterpret_cast<host::Entity*>(0x10);  // only compared, never used
    auto* level = reinterpret_cast<Level*>(0x20);
    EventManager::UpdateHealthBar(75.5f);
    EventManager::ChangeControls(ControlType::Relative);
    EventManager::ReceiveDamage(3, {1, 2, 3});
    EventManager::UpdateScore(150);
    EventManager::UpdateNotification("Final wave!");
    EventManager::ObjectDestroyed(entity, false);
    EventManager::ChangeOST(true);
    EventManager::ChangeSFX(false);
    EventManager::BeginCameraShake(0.3f);
    EventManager::FocusCamera({4, 5, 6}, 7);
    LevelEvents::CreateNewLevel(level);
    LevelEvents::UpdateLevelState(LevelStates::waves);
    LevelEvents::SpawnEnemy();
    LevelEvents::BossDied();
    LevelEvents::PickUpCoin(1);
    LevelEvents::FinishLevel(true);
    GUIEvents::UpdateCoins();
    GUIEvents::ForceUpdateUI();
    MenuEvents::LaunchShip();
}

TEST_F(Hubs, EachRaiseReachesItsOwnEventWithItsArguments) {
    Everything all;
    all.SubscribeAll();
    RaiseEverything();
    EXPECT_EQ(all.log, (Log{"health 75.5", "controls 1", "damage 3 1 2 3", "score 150", "text Final wave!",
                            "destroyed 1 0", "ost 1", "sfx 0", "shake 0.3", "focus 4 5 6 7", "level 1",
                            "state 2", "spawn", "boss", "coin 1", "finish 1", "coins", "ui", "launch"}));
    EXPECT_EQ(LevelEvents::RequestLevelState(), LevelStates::boss);
}

TEST_F(Hubs, RaisesWithoutListenersDoNothing) {
    RaiseEverything();
    EventManager::PickUpDrop(DropType::Overdrive);
    EXPECT_EQ(LevelEvents::RequestLevelState(), LevelStates::initializing);
}

TEST_F(Hubs, RequestLevelStateAsksEveryAnswererAndKeepsTheLast) {
    Everything first, second;
    first.answer = LevelStates::start;
    second.answer = LevelStates::end;
    EXPECT_EQ(LevelEvents::RequestLevelState(), LevelStates::initializing);
    LevelEvents::OnStateRequest.Subscribe<&Everything::Answer>(&first);
    EXPECT_EQ(LevelEvents::RequestLevelState(), LevelStates::start);
    LevelEvents::OnStateRequest.Subscribe<&Everything::Answer>(&second);
    EXPECT_EQ(LevelEvents::RequestLevelState(), LevelStates::end);
    EXPECT_EQ(first.log.size(), 2u);
    // The level going away (its manager deactivated) leaves nobody to answer.
    LevelEvents::OnStateRequest.Unsubscribe<&Everything::Answer>(&second);
    LevelEvents::OnStateRequest.Unsubscribe<&Everything::Answer>(&first);
    EXPECT_EQ(LevelEvents::RequestLevelState(), LevelStates::initializing);
}

struct DropCase {
    DropType type;
    const char* name;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }


class PickUpDrop : public Hubs, public testing::WithParamInterface<DropCase> {};

TEST_P(PickUpDrop, ListenersFirstThenTheNameAsNotification) {
    Everything all;
    EventManager::OnDropPickupEvent.Subscribe<&Everything::Drop>(&all);
    EventManager::OnNotificationTextUpdate.Subscribe<&Everything::Text>(&all);
    EventManager::PickUpDrop(GetParam().type);
    EXPECT_EQ(all.log, (Log{"drop " + std::to_string(static_cast<int>(GetParam().type)),
                            std::string("text ") + GetParam().name}));
}

TEST_P(PickUpDrop, NoDropListenerNoNotification) {
    Everything all;
    EventManager::OnNotificationTextUpdate.Subscribe<&Everything::Text>(&all);
    EventManager::PickUpDrop(GetParam().type);
    EXPECT_TRUE(all.log.empty());
}

INSTANTIATE_TEST_SUITE_P(Types, PickUpDrop,
                         testing::Values(DropCase{DropType::PlasmaSpiral, "Plasma_Spiral"},
                                         DropCase{DropType::Fireblast, "Fireblast"},
                                         DropCase{DropType::Overdrive, "Overdrive"},
                                         DropCase{static_cast<DropType>(7), "7"}),
                         [](const auto& c) { return "type_" + std::string(c.param.name); });

// A drop listener that leaves during the delivery (its power-up is used up) does not cancel the
// notification: the list was not empty at the raise.
struct LeavingDropListener {
    int calls = 0;
    void Drop(DropType) {
        ++calls;
        EventManager::OnDropPickupEvent.Unsubscribe<&LeavingDropListener::Drop>(this);
    }
};

TEST_F(Hubs, PickUpDropNotifiesEvenWhenTheListenerLeaves) {
    LeavingDropListener leaving;
    Everything all;
    EventManager::OnDropPickupEvent.Subscribe<&LeavingDropListener::Drop>(&leaving);
    EventManager::OnNotificationTextUpdate.Subscribe<&Everything::Text>(&all);
    EventManager::PickUpDrop(DropType::Fireblast);
    EventManager::PickUpDrop(DropType::Fireblast);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(all.log, (Log{"text Fireblast"}));
}

}  // namespace
