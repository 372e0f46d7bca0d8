/*
 * Runs a level through the engine's event services and checks the wave count, the state changes
 * and the difficulty kept in the profile. Each test starts a run by adding a manager and letting
 * one frame pass, then drives it by raising events or by setting the level's fields. What the run
 * announces lands in a log subscribed before the manager exists, so announcements made during the
 * first frame are caught too. Difficulty lives in the profile, so it carries over from one finish
 * to the next, and the achievement counts show what those finishes reported.
 */
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/LevelManager.hpp"
#include "core/PrefsManager.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

#include <vector>

using testing::ElementsAre;

namespace {

// Handlers append and never filter, so a state announced twice appears twice and the order of the
// events is kept. The level pointers are only compared, not owned.
struct StateLog {
    std::vector<LevelStates> states;
    std::vector<Level*> created;
    void OnState(LevelStates s) { states.push_back(s); }
    void OnCreate(Level* l) { created.push_back(l); }
};

class LevelTest : public testing_support::GameFixture {
protected:
    // Members are built before the constructor body runs, so the address of log is already valid
    // here.
    LevelTest() {
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&StateLog::OnState>(&log);
        engine.Service<LevelEvents>().OnNewLevelCreate.Subscribe<&StateLog::OnCreate>(&log);
    }
    // The subscriptions hold the address of log, so they are removed in this body, which runs
    // before log and the fixture's engine are destroyed.
    ~LevelTest() override {
        engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&StateLog::OnState>(&log);
        engine.Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&StateLog::OnCreate>(&log);
    }
    /// A level scene's manager, after its first frame: the run exists.
    Level& StartRun() {
        // The level is made during the first frame and not by Add, so level() may be dereferenced
        // only after Frames(1).
        manager = &scene().CreateEntity("LevelManager").Add<LevelManager>();
        Frames(1);
        return *manager->level();
    }
    // The tag is what makes a destroyed entity count as an enemy. Each call creates a new entity.
    host::Entity& Enemy() {
        host::Entity& e = scene().CreateEntity("enemy");
        e.tag = "Enemy";
        return e;
    }
    StateLog log;
    // Stays null until StartRun; the loop over several runs uses that to know whether there is an
    // earlier manager to destroy.
    LevelManager* manager = nullptr;
};

// The rows also pin the rounding. 0.01f times 100 must round to 1 in single precision to give 31,
// while for 0.099999987f the sum of about 39.999999 must not be rounded to single precision, where
// it would become 40 instead of truncating to 39.
TEST_F(LevelTest, WaveCountIsThirtyPlusHundredthsTruncatedAndAtLeastOne) {
    struct Case {
        float difficulty;
        int waves;
    };
    // The whole sum is truncated toward zero (-0.055: 24.5 gives 24, not 30 - 5); a run at any
    // difficulty a profile can hold has a wave before its boss.
    const Case cases[] = {{0.01f, 31},  {0.099999987f, 39}, {1.0f, 130}, {-0.05f, 25},
                          {0.0f, 30},   {-0.055f, 24},      {-0.29f, 1}, {-0.3f, 1},
                          {-0.5f, 1},   {PrefsManager::kLowestDifficulty, 1}};
    for (const Case& c : cases) EXPECT_EQ(LevelManager::WavesFor(c.difficulty), c.waves) << c.difficulty;
}

TEST_F(LevelTest, TheFirstRunOfANewProfileHas31WavesAndIsAnnounced) {
    Level& level = StartRun();
    EXPECT_EQ(level.wavesLeft, 31);
    EXPECT_FLOAT_EQ(level.levelDifficulty, 0.01f);
    EXPECT_EQ(level.state, LevelStates::initializing);
    // Nothing in the test stores a difficulty, so starting the run is what put the key into the
    // profile.
    EXPECT_TRUE(prefs.HasKey("Difficulty"));
    EXPECT_THAT(log.created, ElementsAre(&level));
    EXPECT_TRUE(log.states.empty());  // initializing is never announced
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::initializing);
    // Moving to waves first gives the later check its meaning: with no run subscribed the request
    // also answers initializing, so only a different state shows that the answer came from the
    // run.
    level.SetState(LevelStates::waves);
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::waves);
    manager->entity().SetActive(false);  // unsubscribes the run
    EXPECT_EQ(engine.Service<LevelEvents>().RequestLevelState(), LevelStates::initializing);
}

// Starting from 0.01, each win adds about 0.01 and the rounding error builds up: nine wins give
// 0.099999987 instead of 0.1. The exact comparisons hold the sum to single precision, since a
// wider type would end on other values.
TEST_F(LevelTest, WinsRaiseTheStoredDifficultyInSinglePrecisionAndReportMilestones) {
    Level& level = StartRun();
    (void)level;
    std::vector<int> reportedAt10, reportedAt100;
    for (int win = 1; win <= 100; ++win) {
        engine.Service<LevelEvents>().FinishLevel(true);
        if (win == 9) {
            EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.099999987f);
            EXPECT_EQ(LevelManager::WavesFor(engine.Service<PrefsManager>().Difficulty()), 39);
        }
        if (win == 99) {
            EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.99999934f);
        }
        if (win == 100) {
            EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 1.0f);
        }
        // The count of reports is compared with the wins already noted, so a win number is added
        // only when that win raised the count.
        if (Reported(Achievement::ACH_DIFFICULTY_10) > static_cast<int>(reportedAt10.size())) reportedAt10.push_back(win);
        if (Reported(Achievement::ACH_DIFFICULTY_100) > static_cast<int>(reportedAt100.size())) reportedAt100.push_back(win);
    }
    // The ninth win counts although the stored value is slightly below 0.1, so the milestone
    // tolerates the rounding error.
    EXPECT_THAT(reportedAt10, ElementsAre(9));
    EXPECT_EQ(Reported(Achievement::ACH_DIFFICULTY_25), 1);
    EXPECT_EQ(Reported(Achievement::ACH_DIFFICULTY_50), 1);
    EXPECT_THAT(reportedAt100, ElementsAre(99, 100));  // capped at 1.0, reported again
    engine.Service<LevelEvents>().FinishLevel(false);                   // a loss changes nothing
    EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 1.0f);
}

TEST_F(LevelTest, ABossKillAnnouncesEndTwiceAndAPlayerDeathOnce) {
    Level& level = StartRun();
    level.SetState(LevelStates::waves);
    // With no waves left, the next destroyed object moves the run to boss.
    level.wavesLeft = 0;
    engine.Service<EventManager>().ObjectDestroyed(&Enemy(), true);
    EXPECT_THAT(log.states, ElementsAre(LevelStates::waves, LevelStates::boss));
    engine.Service<LevelEvents>().BossDied();
    EXPECT_THAT(log.states, ElementsAre(LevelStates::waves, LevelStates::boss, LevelStates::end, LevelStates::end));
    EXPECT_FLOAT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.02f);  // raised before the run's own handler ran
    engine.Service<LevelEvents>().FinishLevel(false);                     // the ship may still die in `end`
    // The loss adds one more end to the four states already logged.
    EXPECT_EQ(log.states.size(), 5u);
    EXPECT_FLOAT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.02f);
}

TEST_F(LevelTest, TheBossComesWithTheFirstReportAfterTheLastWaveBegan) {
    Level& level = StartRun();
    level.SetState(LevelStates::waves);
    level.wavesLeft = 1;
    engine.Service<EventManager>().ObjectDestroyed(&Enemy(), true);
    EXPECT_EQ(level.state, LevelStates::waves);
    // Takes wavesLeft from 1 to 0. The kill before it left the state at waves because one wave was
    // still to come.
    level.RemoveWave();
    host::Entity& rock = scene().CreateEntity("rock");  // any tag will do
    engine.Service<EventManager>().ObjectDestroyed(&rock, true);
    EXPECT_EQ(level.state, LevelStates::boss);
    // The rock brought on the boss but was not counted: only the object tagged Enemy raised the
    // number.
    EXPECT_EQ(level.enemiesDestroyed, 1);
    engine.Service<LevelEvents>().SpawnEnemy();
    EXPECT_EQ(level.enemiesSpawned, 1);
}

TEST_F(LevelTest, BulletHellIsReportedAtEveryFinishUnlessAnEnemyEscaped) {
    struct Case {
        bool escape;
        bool won;
        int reports;
    };
    const Case cases[] = {{false, false, 1}, {false, true, 1}, {true, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        services.ClearReports();
        log.states.clear();
        // The old manager must be gone, and a frame passed, before the next run starts, or two
        // runs would answer the same events.
        if (manager) scene().Destroy(manager->entity());
        Frames(1);
        Level& level = StartRun();
        level.SetState(LevelStates::waves);
        engine.Service<EventManager>().ObjectDestroyed(&Enemy(), true);
        // False marks an enemy that left without being killed. The kill that follows shows that a
        // later success does not make up for the escape.
        if (c.escape) engine.Service<EventManager>().ObjectDestroyed(&Enemy(), false);
        engine.Service<EventManager>().ObjectDestroyed(&Enemy(), true);
        if (c.won)
            engine.Service<LevelEvents>().BossDied();
        else
            engine.Service<LevelEvents>().FinishLevel(false);
        EXPECT_EQ(Reported(Achievement::ACH_BULLET_HELL), c.reports) << c.escape << c.won;
    }
}

TEST_F(LevelTest, LosingFocusFreezesTimeOnlyFromWavesOn) {
    engine.SetFocus(false);
    Frames(1);  // before the run exists: nothing
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    Level& level = StartRun();
    const LevelStates states[] = {LevelStates::initializing, LevelStates::start, LevelStates::waves, LevelStates::boss, LevelStates::end};
    for (LevelStates s : states) {
        // Time is set running again by hand because regaining focus leaves it frozen, and the next
        // state would otherwise inherit the zero.
        engine.clock().timeScale = 1;
        // Written to the field directly, so the run is placed in each state without announcing it.
        level.state = s;
        engine.SetFocus(false);
        Frames(1);
        // The comparison with 2 leans on the numeric order of the states, with waves as the first
        // that freezes time. A state inserted before it would shift this limit.
        EXPECT_EQ(engine.clock().timeScale, static_cast<int>(s) >= 2 ? 0.0f : 1.0f) << static_cast<int>(s);
        engine.SetFocus(true);
        Frames(1);
        EXPECT_EQ(engine.clock().timeScale, static_cast<int>(s) >= 2 ? 0.0f : 1.0f);  // regaining changes nothing
    }
}

// No frame passes, so the run is never created and level() stays null. Deactivation has to cope
// with that and still remove the manager's own subscription to the finish event.
TEST_F(LevelTest, AManagerDeactivatedBeforeItsRunUnsubscribesOnlyItself) {
    auto& m = scene().CreateEntity("LevelManager").Add<LevelManager>();
    m.entity().SetActive(false);
    EXPECT_EQ(m.level(), nullptr);
    EXPECT_TRUE(engine.Service<LevelEvents>().OnLevelFinish.Empty());
}

}  // namespace
