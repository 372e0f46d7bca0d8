#include "core/EventManager.hpp"
#include "core/GUIEvents.hpp"
#include "core/LevelEvents.hpp"
#include "core/MenuEvents.hpp"
#include "platform/engine/Engine.hpp"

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
    explicit Everything(host::Engine& e) : engine(e) {}
    host::Engine& engine;
    Log log;
    LevelStates answer = LevelStates::boss;

    void Drop(DropType t) { Add("drop", static_cast<int>(t)); }
    void Health(float h) { Add("health", h); }
    void Controls(ControlType t) { Add("controls", static_cast<int>(t)); }
    void Damage(float d, host::Vec3 p) { Add("damage", d, p.x, p.y, p.z); }
    void Score(int s) { Add("score", s); }
    void Text(std::string_view t) { Add("text", t); }
    // Logs only whether the pointer is set and never follows it, which lets the tests pass made-up
    // addresses.
    void Destroyed(host::Entity* e, bool yes) { Add("destroyed", e != nullptr, yes); }
    void OST(bool on) { Add("ost", on); }
    void SFX(bool on) { Add("sfx", on); }
    void Shake(float d) { Add("shake", d); }
    void Focus(host::Vec3 p, float size) { Add("focus", p.x, p.y, p.z, size); }
    void LevelCreated(Level* l) { Add("level", l != nullptr); }
    void State(LevelStates s) { Add("state", static_cast<int>(s)); }
    // Logs the question as well as answering it, so a test can count how often it was asked even
    // when its answer is not the one returned.
    LevelStates Answer() { Add("asked"); return answer; }
    void Spawn() { Add("spawn"); }
    void BossDead() { Add("boss"); }
    void Coin(int v) { Add("coin", v); }
    void Finish(bool won) { Add("finish", won); }
    void Coins() { Add("coins"); }
    void UI() { Add("ui"); }
    void Launch() { Add("launch"); }

    // The fold puts a space before each argument, so Add("damage", 3.0f, 1.0f, 2.0f, 3.0f) gives
    // "damage 3 1 2 3". Bools come out as 1 or 0 with the stream's default format, and enums are
    // cast to int by the callers.
    template<class... T>
    void Add(const char* what, const T&... args) {
        std::ostringstream line;
        line << what;
        ((line << ' ' << args), ...);
        log.push_back(line.str());
    }

    void SubscribeAll() {
        engine.Service<EventManager>().OnDropPickupEvent.Subscribe<&Everything::Drop>(this);
        engine.Service<EventManager>().OnPlayerHealthChangeEvent.Subscribe<&Everything::Health>(this);
        engine.Service<EventManager>().OnControlsChange.Subscribe<&Everything::Controls>(this);
        engine.Service<EventManager>().OnDamageAppliedOnScreenEvent.Subscribe<&Everything::Damage>(this);
        engine.Service<EventManager>().OnScoreUpdateEvent.Subscribe<&Everything::Score>(this);
        engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&Everything::Text>(this);
        engine.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&Everything::Destroyed>(this);
        engine.Service<EventManager>().OnOSTstateChange.Subscribe<&Everything::OST>(this);
        engine.Service<EventManager>().OnSFXstateChange.Subscribe<&Everything::SFX>(this);
        engine.Service<EventManager>().OnCameraShakeEvent.Subscribe<&Everything::Shake>(this);
        engine.Service<EventManager>().OnCameraFocus.Subscribe<&Everything::Focus>(this);
        engine.Service<LevelEvents>().OnNewLevelCreate.Subscribe<&Everything::LevelCreated>(this);
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&Everything::State>(this);
        engine.Service<LevelEvents>().OnStateRequest.Subscribe<&Everything::Answer>(this);
        engine.Service<LevelEvents>().OnEnemySpawn.Subscribe<&Everything::Spawn>(this);
        engine.Service<LevelEvents>().OnBossDeath.Subscribe<&Everything::BossDead>(this);
        engine.Service<LevelEvents>().OnCoinPickUp.Subscribe<&Everything::Coin>(this);
        engine.Service<LevelEvents>().OnLevelFinish.Subscribe<&Everything::Finish>(this);
        engine.Service<GUIEvents>().UpdateCoinsEvent.Subscribe<&Everything::Coins>(this);
        engine.Service<GUIEvents>().UpdateUIEvent.Subscribe<&Everything::UI>(this);
        engine.Service<MenuEvents>().LaunchShipEvent.Subscribe<&Everything::Launch>(this);
    }
};

// Each test gets an engine of its own, and with it hubs of its own.
class Hubs : public testing::Test {
protected:
    host::Engine engine;
};

void RaiseEverything(host::Engine& engine) {
    auto* entity = reinterpret_cast<host::Entity*>(0x10);  // only compared, never used
    auto* level = reinterpret_cast<Level*>(0x20);
    engine.Service<EventManager>().UpdateHealthBar(75.5f);
    engine.Service<EventManager>().ChangeControls(ControlType::Relative);
    engine.Service<EventManager>().ReceiveDamage(3, {1, 2, 3});
    engine.Service<EventManager>().UpdateScore(150);
    engine.Service<EventManager>().UpdateNotification("Final wave!");
    engine.Service<EventManager>().ObjectDestroyed(entity, false);
    engine.Service<EventManager>().ChangeOST(true);
    engine.Service<EventManager>().ChangeSFX(false);
    engine.Service<EventManager>().BeginCameraShake(0.3f);
    engine.Service<EventManager>().FocusCamera({4, 5, 6}, 7);
    engine.Service<LevelEvents>().CreateNewLevel(level);
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
    engine.Service<LevelEvents>().SpawnEnemy();
    engine.Service<LevelEvents>().BossDied();
    engine.Service<LevelEvents>().PickUpCoin(1);
    engine.Service<LevelEvents>().FinishLevel(true);
    engine.Service<GUIEvents>().UpdateCoins();
    engine.Service<GUIEvents>().ForceUpdateUI();
    engine.Service<MenuEvents>().LaunchShip();
}

TEST_F(Hubs, EachRaiseReachesItsOwnEventWithItsArguments) {
    Everything all{engine};
    all.SubscribeAll();
    RaiseEverything(engine);
    EXPECT_EQ(all.log, (Log{"health 75.5", "controls 1", "damage 3 1 2 3", "score 150", "text Final wave!",
                            "destroyed 1 0", "ost 1", "sfx 0", "shake 0.3", "focus 4 5 6 7", "level 1",
                            "state 2", "spawn", "boss", "coin 1", "finish 1", "coins", "ui", "launch"}));
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::boss);
}

TEST_F(Hubs, RaisesWithoutListenersDoNothing) {
    RaiseEverything(engine);
    engine.Service<EventManager>().PickUpDrop(DropType::Overdrive);
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::initializing);
}

TEST_F(Hubs, RequestLevelStateAsksEveryAnswererAndKeepsTheLast) {
    Everything first{engine}, second{engine};
    first.answer = LevelStates::start;
    second.answer = LevelStates::end;
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::initializing);
    engine.Service<LevelEvents>().OnStateRequest.Subscribe<&Everything::Answer>(&first);
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::start);
    engine.Service<LevelEvents>().OnStateRequest.Subscribe<&Everything::Answer>(&second);
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::end);
    EXPECT_EQ(first.log.size(), 2u);
    // The level going away (its manager deactivated) leaves nobody to answer.
    engine.Service<LevelEvents>().OnStateRequest.Unsubscribe<&Everything::Answer>(&second);
    engine.Service<LevelEvents>().OnStateRequest.Unsubscribe<&Everything::Answer>(&first);
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::initializing);
}

// The name serves twice: as the notification text expected for the type and as the suffix of the
// test's name.
struct DropCase {
    DropType type;
    const char* name;
};
// GoogleTest finds this overload by argument lookup and uses it to print the parameter when a case
// fails.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }


// Hubs already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base. The clean-up of Hubs applies here as well.
class PickUpDrop : public Hubs, public testing::WithParamInterface<DropCase> {};

TEST_P(PickUpDrop, ListenersFirstThenTheNameAsNotification) {
    Everything all{engine};
    engine.Service<EventManager>().OnDropPickupEvent.Subscribe<&Everything::Drop>(&all);
    engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&Everything::Text>(&all);
    engine.Service<EventManager>().PickUpDrop(GetParam().type);
    EXPECT_EQ(all.log, (Log{"drop " + std::to_string(static_cast<int>(GetParam().type)),
                            std::string("text ") + GetParam().name}));
}

TEST_P(PickUpDrop, NoDropListenerNoNotification) {
    Everything all{engine};
    engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&Everything::Text>(&all);
    engine.Service<EventManager>().PickUpDrop(GetParam().type);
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
    host::Engine& engine;
    int calls = 0;
    void Drop(DropType) {
        ++calls;
        engine.Service<EventManager>().OnDropPickupEvent.Unsubscribe<&LeavingDropListener::Drop>(this);
    }
};

TEST_F(Hubs, PickUpDropNotifiesEvenWhenTheListenerLeaves) {
    LeavingDropListener leaving{engine};
    Everything all{engine};
    engine.Service<EventManager>().OnDropPickupEvent.Subscribe<&LeavingDropListener::Drop>(&leaving);
    engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&Everything::Text>(&all);
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(all.log, (Log{"text Fireblast"}));
}

}  // namespace
