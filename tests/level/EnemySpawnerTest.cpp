// The enemy spawner and its formations: the class routines' waits, wave counts and stops, the
// formation's ships in time and place, the boss chosen by difficulty, and the last-formation rule.
#include "core/PrefsManager.hpp"
#include "support/CombatFixture.hpp"
#include "support/LogCapture.hpp"

#include "bosses/Boss.hpp"
#include "core/Difficulty.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/EnemyPattern.hpp"
#include "level/EnemySpawner.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace spawner_test {
using testing_support::CombatFixture;
namespace {

using host::Entity;
using T = Enemy::Types;

// One frame of slack: a wait ends in the first frame at or after its time.
constexpr double kSlack = 1.0 / 60 + 1e-6;

class EnemySpawnerTest : public CombatFixture {
protected:
    struct Formation {
        T type;
        std::string name;
        std::string ship;
        double time;
        int wavesLeft;  // as the formation starts, just before its routine's repeat check
    };

    EnemySpawnerTest() {
        camera = &MainCamera();
        engine.Service<EnemySpawner::Taps>().OnFormationStart.Subscribe<&EnemySpawnerTest::FormationStarted>(this);
        engine.Service<LevelEvents>().OnEnemySpawn.Subscribe<&EnemySpawnerTest::Spawned>(this);
    }
    ~EnemySpawnerTest() override {
        engine.Service<EnemySpawner::Taps>().OnFormationStart.Unsubscribe<&EnemySpawnerTest::FormationStarted>(this);
        engine.Service<LevelEvents>().OnEnemySpawn.Unsubscribe<&EnemySpawnerTest::Spawned>(this);
    }
    void TearDown() override {
        CombatFixture::TearDown();
        if (level) level->UnsubscribeFromEvents();
    }

    /// A bare ship template: a body and an Enemy of that class and unlock, nothing drawn (so no
    /// ship ever leaves the view and the run stays in `waves`).
    void ShipTemplate(const std::string& name, T type, float unlock) {
        engine.templates().Register(name, [type, unlock](Entity& ship) {
            ship.Add<host::Rigidbody2D>().isKinematic = true;
            auto& enemy = ship.Add<Enemy>();
            enemy.type = type;
            enemy.unlockDifficulty = unlock;
        });
    }
    void BossTemplate(const std::string& name, float unlock) {
        engine.templates().Register(name, [unlock](Entity& boss) {
            boss.Add<Health>().health = 10;
            boss.Add<Boss>().unlockDifficulty = unlock;
        });
    }
    Entity& FormationEntity(const std::string& name, float y, std::vector<host::Vec2> anchors, float delay = 0) {
        Entity& e = scene().CreateEntity(name);
        e.localPosition = {0, y, 0};
        auto& pattern = e.Add<EnemyPattern>();
        pattern.anchorPoints = std::move(anchors);
        pattern.spawnDelay = delay;
        return e;
    }
    /// A spawner with one template and one single-ship formation per unlocked class (unlocks
    /// above 1 leave the class locked), at stored difficulty `d`, its first frame run, and a
    /// level run of `waves` announced.
    EnemySpawner& Spawner(float d, float fighter, float frigate, float cruiser, int waves = 31) {
        engine.Service<PrefsManager>().SetDifficulty(d);
        scene().CreateEntity("Difficulty").Add<Difficulty>();
        spawner = &scene().CreateEntity("EnemySpawner").Add<EnemySpawner>();
        const std::pair<T, float> classes[] = {{T::Fighter, fighter}, {T::Frigate, frigate}, {T::Cruiser, cruiser}};
        for (auto [type, unlock] : classes) {
            const std::string name(Enemy::TypeName(type));
            ShipTemplate(name, type, unlock);
            Entity& f = FormationEntity(name + " Formation", 0, {{0, 0}});
            if (type == T::Fighter) spawner->fighters = {name}, spawner->fighterPatterns = {&f};
            if (type == T::Frigate) spawner->frigates = {name}, spawner->frigatePatterns = {&f};
            if (type == T::Cruiser) spawner->cruisers = {name}, spawner->cruisersPatterns = {&f};
        }
        Frames(1);
        level = std::make_unique<Level>(engine, waves, d);
        engine.Service<LevelEvents>().CreateNewLevel(level.get());
        return *spawner;
    }
    std::vector<double> TimesOf(T type) const {
        std::vector<double> out;
        for (const Formation& f : formations)
            if (f.type == type) out.push_back(f.time - wavesAt);
        return out;
    }
    void Waves() {
        wavesAt = engine.clock().time;
        level->SetState(LevelStates::waves);
    }

    void FormationStarted(T type, Entity* f, std::string_view ship, int) {
        formations.push_back({type, f->name, std::string(ship), engine.clock().time, level ? level->wavesLeft : -1});
    }
    void Spawned() { spawns.push_back(engine.clock().time); }

    host::Camera* camera = nullptr;
    EnemySpawner* spawner = nullptr;
    std::unique_ptr<Level> level;
    std::vector<Formation> formations;
    std::vector<double> spawns;
    double wavesAt = 0;
};

// The first fighter formation comes 2 - d seconds after `waves` (the stored difficulty read at
// each pass), the next ones at the same interval.
struct FighterPace {
    float difficulty;
    double interval;
};
class FighterPaceTest : public EnemySpawnerTest, public testing::WithParamInterface<FighterPace> {};

TEST_P(FighterPaceTest, FighterFormationsComeEveryTwoSecondsLessTheDifficulty) {
    const FighterPace pace = GetParam();
    Spawner(pace.difficulty, 0, 5, 5);
    Waves();
    RunFor(5 * pace.interval + 0.1);
    const std::vector<double> times = TimesOf(T::Fighter);
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i], (i + 1) * pace.interval, kSlack) << "formation " << i;
    EXPECT_TRUE(TimesOf(T::Frigate).empty());
}

INSTANTIATE_TEST_SUITE_P(ByDifficulty, FighterPaceTest,
                         testing::Values(FighterPace{0.0f, 2.0}, FighterPace{0.5f, 1.5}, FighterPace{1.0f, 1.0}));

// A formation waits while a live hull covers its entry area, starts once it is clear, and after
// `maxHold` seconds starts all the same; ships elsewhere on the screen hold nothing, and the
// time held comes off the class's next wait.
TEST_F(EnemySpawnerTest, AFormationWaitsForItsEntryAreaToClearButNeverLongerThanTheLongestHold) {
    Spawner(0.0f, 0, 5, 5);  // fighters only: the first formation 2 s after `waves`
    const float startX = camera->ViewportToWorldPoint({1.1f, 0, 0}).x;
    auto hull = [&](const char* name, float x, float y) -> Entity& {
        Entity& e = scene().CreateEntity(name);
        e.tag = "Enemy";
        e.localPosition = {x, y, 0};
        e.Add<host::BoxCollider2D>().size = {3, 1.6f};
        return e;
    };
    hull("Far Cruiser", 0, 0);  // mid-screen: clear of the entry
    Entity& blocker = hull("Slow Cruiser", startX - 1, 0.5f);
    Frames(1);
    Waves();
    RunFor(3.3);
    EXPECT_TRUE(TimesOf(T::Fighter).empty()) << "held while the cruiser sits on the entry";
    blocker.SetActive(false);
    RunFor(0.15);
    ASSERT_EQ(TimesOf(T::Fighter).size(), 1u);
    EXPECT_NEAR(TimesOf(T::Fighter)[0], 3.3, 0.1 + kSlack) << "a late start once the area is clear";

    // The next one's wait is shortened by the hold (the class keeps its pace); with the cruiser
    // back for good it waits the longest hold, then comes all the same.
    blocker.SetActive(true);
    RunFor(0.7 + spawner->maxHold + 0.2);
    ASSERT_EQ(TimesOf(T::Fighter).size(), 2u) << "never a lost formation";
    EXPECT_NEAR(TimesOf(T::Fighter)[1] - TimesOf(T::Fighter)[0], 0.7 + spawner->maxHold, 0.1 + kSlack);
    EXPECT_NEAR(spawner->heldSeconds(), 1.3 + spawner->maxHold, 0.15);
}

TEST_F(EnemySpawnerTest, AClassWithNoUnlockedTemplateStartsNoRoutineAndRemovesNoWave) {
    Spawner(0.1f, 0.5f, 0.1f, 0.9f);  // only frigates are unlocked (0.1 <= 0.1)
    Waves();
    EXPECT_EQ(level->wavesLeft, 30) << "the frigates' pass alone";
    RunFor(40);
    EXPECT_TRUE(TimesOf(T::Fighter).empty());
    EXPECT_TRUE(TimesOf(T::Cruiser).empty());
    EXPECT_GE(TimesOf(T::Frigate).size(), 3u);
    EXPECT_EQ(level->wavesLeft, 31 - static_cast<int>(TimesOf(T::Frigate).size()) - 1) << "one pass waiting";
}

TEST_F(EnemySpawnerTest, AClassWithoutFormationsRemovesItsWavesSendsNothingAndWarnsOnce) {
    Spawner(0, 0, 5, 5);
    spawner->fighterPatterns.clear();
    testing_support::LogCapture log;
    Waves();
    RunFor(7);
    EXPECT_EQ(level->wavesLeft, 31 - 4);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"no Fighter formation"}), 1);
}

TEST_F(EnemySpawnerTest, ThirtyOneWavesRunDownToZeroWithTheFightersTakingTheLast) {
    Spawner(0, 0, 0, 0);
    Waves();
    EXPECT_EQ(level->wavesLeft, 28) << "three routines, a wave each at once";
    // The frigates and cruisers keep their pace while they repeat, and stop once fewer than 3
    // waves are left; the fighters bring the count to exactly 0.
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frames(1);
        ASSERT_GE(level->wavesLeft, 0);
    }
    EXPECT_EQ(level->wavesLeft, 0);
    EXPECT_EQ(formations.size(), 31u) << "one formation per wave";
    for (T type : {T::Frigate, T::Cruiser}) {
        const std::vector<double> times = TimesOf(type);
        ASSERT_GE(times.size(), 2u) << Enemy::TypeName(type);
        EXPECT_GE(times[0], 10.0 - 1e-6);
        EXPECT_LE(times[0], 14.9 + kSlack);
        for (std::size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], 10.0 - kSlack) << Enemy::TypeName(type) << " " << i;
            EXPECT_LE(times[i] - times[i - 1], 14.9 + kSlack) << Enemy::TypeName(type) << " " << i;
        }
        // A pass that did not repeat saw 2 or fewer left at its end; every earlier one more.
        std::vector<int> left;
        for (const Formation& f : formations)
            if (f.type == type) left.push_back(f.wavesLeft);
        EXPECT_LE(left.back(), 2) << Enemy::TypeName(type);
        for (std::size_t i = 0; i + 1 < left.size(); ++i) EXPECT_GT(left[i], 2) << Enemy::TypeName(type) << " " << i;
    }
    EXPECT_GT(TimesOf(T::Fighter).size(), TimesOf(T::Frigate).size() + TimesOf(T::Cruiser).size());
}

// A formation of four anchor points, 0.5 s apart, started on the spawner: ships at 0, 0.5, 1.0
// and 1.5 s, the routine over at 2.0 s; `boss` at 1.2 s stops it after three.
struct FormationCut {
    const char* name;
    double bossAt;  // < 0: never
    std::vector<double> spawnsAt;
};
class FormationTimingTest : public EnemySpawnerTest, public testing::WithParamInterface<FormationCut> {};

TEST_P(FormationTimingTest, ShipsComeSpawnDelayApartUntilTheSpawnersRoutinesStop) {
    const FormationCut cut = GetParam();
    Spawner(0, 5, 5, 5);  // no routine of its own: the formation alone
    Entity& f = FormationEntity("Four", 1.5f, {{0, 0}, {0.5f, 1}, {1, -1}, {0, 2}}, 0.5f);
    const double start = engine.clock().time;
    const host::RoutineHandle run = spawner->StartRoutine(f.Get<EnemyPattern>()->CreatePattern("Fighter", 2.5f));
    bool bossSent = false;
    double endedAt = -1;
    while (engine.clock().time - start < 3) {
        if (cut.bossAt >= 0 && !bossSent && engine.clock().time - start >= cut.bossAt - 1e-9) {
            level->SetState(LevelStates::boss);
            bossSent = true;
        }
        Frames(1);
        if (endedAt < 0 && !scene().routines().IsRunning(run.id)) endedAt = engine.clock().time - start;
    }
    ASSERT_EQ(spawns.size(), cut.spawnsAt.size());
    for (std::size_t i = 0; i < spawns.size(); ++i) EXPECT_NEAR(spawns[i] - start, cut.spawnsAt[i], kSlack) << i;
    if (cut.bossAt < 0) { EXPECT_NEAR(endedAt, 2.0, kSlack); }

    // Each ship starts just beyond the right edge at the formation's height plus its anchor,
    // flying left at the speed given, ready to attack.
    const float startX = camera->ViewportToWorldPoint({1.1f, 0, 0}).x;
    const host::Vec2 anchors[] = {{0, 0}, {0.5f, 1}, {1, -1}, {0, 2}};
    std::vector<Entity*> ships;
    for (Entity* e : scene().Roots())
        if (e->templateName() == "Fighter") ships.push_back(e);
    ASSERT_EQ(ships.size(), spawns.size());
    for (std::size_t i = 0; i < ships.size(); ++i) {
        const auto* body = ships[i]->Get<host::Rigidbody2D>();
        EXPECT_FLOAT_EQ(body->velocity.x, -2.5f);
        EXPECT_FLOAT_EQ(body->velocity.y, 0);
        EXPECT_TRUE(ships[i]->Get<Enemy>()->willAttack);
        EXPECT_NEAR(ships[i]->position().y, 1.5f + anchors[i].y, 1e-4) << i;
        // It has flown for the time since it was made.
        const double flown = engine.clock().time - spawns[i];
        EXPECT_NEAR(ships[i]->position().x, startX + anchors[i].x - 2.5 * flown, 2.5 * 0.04) << i;
        EXPECT_EQ(ships[i]->position().z, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FormationTimingTest,
                         testing::Values(FormationCut{"whole", -1, {0, 0.5, 1.0, 1.5}},
                                         FormationCut{"bossAt1_2", 1.2, {0, 0.5, 1.0}}),
                         [](const auto& p) { return std::string(p.param.name); });

// Any state but `waves` and `boss` stops the routines and a formation in progress; ships
// already made fly on.
class StopStateTest : public EnemySpawnerTest, public testing::WithParamInterface<LevelStates> {};

TEST_P(StopStateTest, OtherStatesStopEveryRoutineOfTheSpawner) {
    Spawner(0, 0, 0, 0);
    Entity& f = *spawner->fighterPatterns[0];
    f.Get<EnemyPattern>()->anchorPoints = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    f.Get<EnemyPattern>()->spawnDelay = 1;
    Waves();
    RunFor(2.6);  // the first fighter formation has sent one ship, its next comes at 3.0
    ASSERT_EQ(spawns.size(), 1u);
    const int left = level->wavesLeft;
    level->SetState(GetParam());
    RunFor(30);
    EXPECT_EQ(spawns.size(), 1u);
    EXPECT_EQ(formations.size(), 1u);
    EXPECT_EQ(level->wavesLeft, left);
    EXPECT_EQ(scene().routines().Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(States, StopStateTest, testing::Values(LevelStates::start, LevelStates::end, LevelStates::initializing));

// The boss by the stored difficulty among bosses unlocked at 0.0, 0.3 and 0.6: a bit-equal
// unlock reserves its boss, otherwise every boss below shares a uniform draw.
struct BossChoice {
    const char* name;
    float difficulty;
    std::map<std::string, double> shares;  // boss -> expected share of the draws
};
class BossChoiceTest : public EnemySpawnerTest, public testing::WithParamInterface<BossChoice> {};

TEST_P(BossChoiceTest, TheBossIsChosenByTheStoredDifficulty) {
    const BossChoice& c = GetParam();
    BossTemplate("Low", 0.0f);
    BossTemplate("Middle", 0.3f);
    BossTemplate("High", 0.6f);
    Spawner(c.difficulty, 5, 5, 5);
    spawner->bosses = {"Low", "Middle", "High"};
    constexpr int kDraws = 2000;
    std::map<std::string, int> chosen;
    for (int i = 0; i < kDraws; ++i) ++chosen[spawner->GetLevelBoss()];
    for (const auto& [boss, count] : chosen) EXPECT_TRUE(c.shares.contains(boss)) << boss << " chosen " << count;
    for (const auto& [boss, share] : c.shares) EXPECT_NEAR(chosen[boss] / double(kDraws), share, 0.04) << boss;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BossChoiceTest,
    testing::Values(BossChoice{"atTheSecondsUnlock", 0.3f, {{"Middle", 1.0}}},
                    BossChoice{"between", 0.45f, {{"Low", 0.5}, {"Middle", 0.5}}},
                    BossChoice{"justAboveTheSecond", std::nextafter(0.3f, 1.0f), {{"Low", 0.5}, {"Middle", 0.5}}},
                    BossChoice{"atTheFirstsUnlock", 0.0f, {{"Low", 1.0}}},
                    BossChoice{"aboveAll", 1.0f, {{"Low", 1 / 3.0}, {"Middle", 1 / 3.0}, {"High", 1 / 3.0}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(EnemySpawnerTest, OnBossTheChosenBossEntersFromTheRightAtMidHeightAndIsAnnounced) {
    BossTemplate("Low", 0.0f);
    Spawner(0.3f, 5, 5, 5);
    spawner->bosses = {"Low"};
    level->SetState(LevelStates::boss);
    Entity* boss = scene().FindRoot("Low");
    ASSERT_NE(boss, nullptr);
    const host::Vec3 at = camera->ViewportToWorldPoint({1.5f, 0.5f, 0});
    EXPECT_NEAR(boss->position().x, at.x, 1e-4);
    EXPECT_NEAR(boss->position().y, at.y, 1e-4);
    EXPECT_EQ(spawns.size(), 1u);
    EXPECT_EQ(level->enemiesSpawned, 1);
}

TEST_F(EnemySpawnerTest, NoBossIsCreatedWhenNoneIsUnlockedAndTheLogSaysSo) {
    BossTemplate("High", 0.6f);
    Spawner(0.3f, 5, 5, 5);
    spawner->bosses = {"High"};
    testing_support::LogCapture log;
    level->SetState(LevelStates::boss);
    Frames(2);
    EXPECT_EQ(scene().FindWithTag("Enemy"), nullptr);
    for (Entity* e : scene().Roots()) EXPECT_EQ(e->Get<Boss>(), nullptr) << e->name;
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"no boss is unlocked"}), 1);
}

// Each class remembers the formation it used and draws among the others next time; a class
// with one formation draws it every time.
struct LastFormation {
    const char* name;
    int formations;
};
class LastFormationTest : public EnemySpawnerTest, public testing::WithParamInterface<LastFormation> {};

TEST_P(LastFormationTest, AClassNeverDrawsTheSameFormationTwiceInARowWhileItHasOthers) {
    Spawner(0, 5, 5, 5);
    std::vector<Entity*> group;
    for (int i = 0; i < GetParam().formations; ++i) group.push_back(&FormationEntity("F" + std::to_string(i), 0, {{0, 0}}));
    std::map<std::string, int> drawn;
    std::string previous;
    for (int i = 0; i < 600; ++i) {
        EnemyPattern* p = spawner->GetRandomPatternFrom(group, T::Frigate);
        ASSERT_NE(p, nullptr);
        const std::string& name = p->entity().name;
        if (group.size() > 1) { EXPECT_NE(name, previous) << "draw " << i; }
        EXPECT_EQ(spawner->lastFrigatePattern, name);
        previous = name;
        ++drawn[name];
    }
    EXPECT_EQ(drawn.size(), group.size()) << "every formation comes";
    for (const auto& [name, n] : drawn) EXPECT_NEAR(n, 600.0 / group.size(), 60) << name;
    EXPECT_EQ(spawner->lastFighterPattern, "") << "each class has its own memory";
    EXPECT_EQ(spawner->lastCruiserPattern, "");
}

INSTANTIATE_TEST_SUITE_P(Counts, LastFormationTest,
                         testing::Values(LastFormation{"one", 1}, LastFormation{"two", 2}, LastFormation{"five", 5}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace spawner_test
