// A boss run (`--runs N --boss NAME`): the level's run with the boss in at once, for real. The
// boss's death wins it and the ship's loses it, each timed from the `boss` state; a fight that
// goes on past the limit is unfinished. Lines and summary as for level runs.
#include "app/Game.hpp"
#include "app/RunRecorder.hpp"
#include "constants/Tags.hpp"
#include "content/BossTestScene.hpp"
#include "content/Content.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/random/Random.hpp"
#include "combat/Health.hpp"
#include "support/GameRun.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the boss run scene with Gate as the boss, using a null audio back end and a generator with
// a fixed seed. It notes the game time at which the boss state begins, giving the tests their own
// reference for the recorder's timing.
class BossRunTest : public testing_support::InterfaceFixture {
protected:
    BossRunTest() {
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        // Subscribed before the scene is loaded, so state changes raised while it starts reach
        // OnState as well.
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&BossRunTest::OnState>(this);
        engine.Service<PrefsManager>().SetControlsSelected(true);
        engine.RegisterScene(std::string(content::kBossRunScene),
                             [](host::Scene& scene) { BuildBossRunScene(scene, "Gate"); });
        engine.LoadScene(content::kBossRunScene);
        Frames(1);
    }
    // The engine belongs to the base class and is destroyed after this part of the fixture, so the
    // handler has to come off here.
    ~BossRunTest() override { engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&BossRunTest::OnState>(this); }
    void OnState(LevelStates s) {
        state = s;
        if (s == LevelStates::boss) bossAt = engine.clock().time;
    }
    /// Plays until the boss has come and stands in position.
    host::Entity& FightingBoss() {
        // Long enough for the intro and the boss's arrival; the state check below fails if either
        // comes to take longer.
        RunFor(12);
        EXPECT_EQ(state, LevelStates::boss) << "the boss comes once the intro is over";
        host::Entity* gate = scene().FindRoot("Gate");
        EXPECT_NE(gate, nullptr);
        return *gate;
    }

    host::NullAudioBackend audio;
    host::Random random{5};
    // Members are initialised before the constructor's body runs, so the recorder exists before
    // the scene is loaded.
    RunRecorder recorder{engine, true};
    LevelStates state = LevelStates::initializing;
    // Negative until the boss state has been seen.
    double bossAt = -1;
};

TEST_F(BossRunTest, TheBossComesWithoutAChoiceAndItsDeathWinsTheRunTimedFromTheBossState) {
    EXPECT_FALSE(Find("Panel_Chooser")->activeInHierarchy()) << "the boss is chosen before the first frame";
    host::Entity& gate = FightingBoss();
    // During the fight the recorded time keeps running, measured from the same moment as bossAt.
    EXPECT_DOUBLE_EQ(recorder.outcome().seconds, engine.clock().time - bossAt);
    RunFor(3);
    auto& health = *gate.Get<Health>();
    // One point more than the health left, so this single blow is lethal.
    health.TakeDamage(health.health + 1);
    Frames(1);
    // Must hold before the next line, which dereferences the optional result.
    ASSERT_TRUE(recorder.finished());
    EXPECT_TRUE(*recorder.outcome().won);
    const double seconds = recorder.outcome().seconds;
    // The win is timed within the frame just played, so a small tolerance is allowed.
    EXPECT_NEAR(seconds, engine.clock().time - bossAt, 0.05);
    // The three seconds played since FightingBoss() already count towards the fight.
    EXPECT_GT(seconds, 3);
    // The boss's coins fly to the ship after the win: the run stays open until they are in.
    EXPECT_FALSE(recorder.settled());
    RunFor(RunRecorder::kSettleSeconds);
    EXPECT_TRUE(recorder.settled());
    EXPECT_EQ(recorder.outcome().coins, 40);
    // Compared exactly with the value saved before the settling time, which must not be added to
    // the result.
    EXPECT_EQ(recorder.outcome().seconds, seconds) << "timed to the win";
}

// Two blows to the ship: the first costs exactly one point and leaves the run open, the second
// takes the rest and ends it as lost.
TEST_F(BossRunTest, TheShipLosesItsHitPointsAndItsDeathLosesTheRun) {
    FightingBoss();
    host::Entity* ship = scene().FindWithTag(k::Tags::PLAYER);
    ASSERT_NE(ship, nullptr);
    auto& health = *ship->Get<Health>();
    const float full = health.health;
    health.TakeDamage(1);
    Frames(1);
    EXPECT_EQ(health.health, full - 1) << "no armour kept, as in practice";
    EXPECT_FALSE(recorder.finished());
    // Damage equal to the remaining health is enough: reaching zero counts as death.
    health.TakeDamage(health.health);
    Frames(1);
    ASSERT_TRUE(recorder.finished());
    EXPECT_FALSE(*recorder.outcome().won);
}

// Plays the game twice with a limit too short for any result. Both runs end at 4.0 s, so the
// median is 4.0 and both are counted under "time ran out". No difficulty is passed, so the 0.15 in
// the summary is the one that comes with the boss.
TEST(BossRun, AFightPastTheLimitIsUnfinishedAndTheSummaryNamesTheUnlockDifficultyAndHangar) {
    CommandLine cl =
        CommandLine::Parse({"--headless", "--runs", "2", "--boss", "Skull", "--hangar", "0,1,1,0", "--seconds", "4"});
    ASSERT_EQ(cl.error, "");
    // Starts at a value that neither success nor refusal uses, so an exit code that was never
    // written fails the check.
    int exitCode = -1;
    const std::string text = testing_support::RunGame(cl, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(text.find("run 1 (seed 1): unfinished after 4.0 s"), std::string::npos) << text;
    EXPECT_NE(text.find("run 2 (seed 2): unfinished after 4.0 s"), std::string::npos) << text;
    EXPECT_NE(text.find("summary: 2 runs at difficulty 0.15, hangar 0,1,1,0: won 0 of 2 (0%), median time 4.0 s; "
                        "deaths: time ran out 2"),
              std::string::npos)
        << text;
}

// Both command lines parse without error; the refusal comes when the game is run, with exit code 2
// and no line for a first run.
TEST(BossRun, ABossBelowItsUnlockDifficultyOrNoBossAtAllIsRefused) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--runs", "1", "--boss", "Spinner", "--difficulty", "0.2"},
                                                 std::vector<std::string>{"--runs", "1", "--boss", "Nobody"}}) {
        CommandLine cl = CommandLine::Parse(args);
        ASSERT_EQ(cl.error, "");
        int exitCode = -1;
        const std::string text = testing_support::RunGame(cl, &exitCode);
        // Argument 3 is the boss's name, which tells the two cases apart in a failure.
        EXPECT_EQ(exitCode, 2) << args[3];
        EXPECT_EQ(text.find("run 1"), std::string::npos) << text;
    }
}

TEST(BossRun, EveryBossIsListedWithItsUnlockDifficultyLowestFirst) {
    const auto bosses = Game::BossUnlocks();
    // Asserted first because front() on an empty list is undefined.
    ASSERT_GE(bosses.size(), 3u);
    EXPECT_EQ(bosses.front().first, "Gate");
    EXPECT_LE(bosses.front().second, 0.01f) << "met from the first level on";
    // Compares neighbours from the second entry on; two bosses may share a difficulty.
    for (std::size_t i = 1; i < bosses.size(); ++i) EXPECT_LE(bosses[i - 1].second, bosses[i].second);
}

}  // namespace
