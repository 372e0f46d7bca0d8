// The wave builder (groups, release times, sizes and classes by difficulty, entry edges, the
// attack draw, the banner, the death listener) and its driver in the level's `waves` state.
#include "support/CombatFixture.hpp"
#include "support/LogCapture.hpp"

#include "enemies/Enemy.hpp"
#include "enemies/WavesControl.hpp"
#include "enemies/WavesDriver.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace waves_test {
using testing_support::CombatFixture;
namespace {

/// The banner texts as they are raised.
struct Banner {
    std::vector<std::string> texts;
    host::Engine& engine;
    explicit Banner(host::Engine& e) : engine(e) { engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&Banner::Note>(this); }
    ~Banner() { engine.Service<EventManager>().OnNotificationTextUpdate.Unsubscribe<&Banner::Note>(this); }
    // The event holds this object's address. A copy would never have been subscribed itself, yet
    // its destructor would try to unsubscribe, so copying is ruled out.
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;
    // The text arrives as a view, which may not outlive the call, so the characters are copied.
    void Note(std::string_view text) { texts.emplace_back(text); }
};

// Counts the spawn events on its own, so that the level's enemiesSpawned can be checked against
// it.
struct SpawnCount {
    int spawns = 0;
    host::Engine& engine;
    explicit SpawnCount(host::Engine& e) : engine(e) { engine.Service<LevelEvents>().OnEnemySpawn.Subscribe<&SpawnCount::Note>(this); }
    ~SpawnCount() { engine.Service<LevelEvents>().OnEnemySpawn.Unsubscribe<&SpawnCount::Note>(this); }
    SpawnCount(const SpawnCount&) = delete;
    SpawnCount& operator=(const SpawnCount&) = delete;
    void Note() { ++spawns; }
};

class WavesTest : public CombatFixture {
protected:
    WavesTest() {
        camera = &MainCamera();
        // One template of each class; the builder must never pick the turret.
        for (auto [name, type] : {std::pair{"Fighter T", Enemy::Types::Fighter}, {"Frigate T", Enemy::Types::Frigate},
                                  {"Cruiser T", Enemy::Types::Cruiser}, {"Turret T", Enemy::Types::Turret}})
            engine.templates().Register(name, [type](host::Entity& ship) {
                ship.tag = "Enemy";
                auto& sprite = ship.Add<host::SpriteRenderer>();
                sprite.SetSprite("enemy_fighter");
                sprite.size = {0.5f, 0.5f};
                ship.Add<host::Rigidbody2D>().isKinematic = true;
                auto& enemy = ship.Add<Enemy>();
                enemy.type = type;
                enemy.allowedToAttack = false;  // unarmed
            });
        host::Entity& e = scene().CreateEntity("Waves");
        waves = &e.Add<WavesControl>();
        waves->npcs = {"Fighter T", "Frigate T", "Cruiser T", "Turret T"};
        Frames(1);
    }

    // A record's prefab refers to the ship built for the wave, not to a template, so its
    // components can be read directly. The ship must still exist.
    static Enemy::Types TypeOf(const ShipInWave& r) { return r.prefab.Get()->Get<Enemy>()->type; }

    /// The wave's records cut into groups: a group's ships are due 0.2 s apart.
    std::vector<std::vector<const ShipInWave*>> Groups() {
        // A new group starts wherever the step to the next time is not 0.2 s. At difficulty 1 a
        // group of 15 ends at 3.0 s and the next starts at 1.7 s, a step of -1.3, so the times can
        // go backwards as well. Groups of 6 and 3 give steps of 0.5 and 1.1.
        std::vector<std::vector<const ShipInWave*>> out;
        for (const ShipInWave& r : waves->shipsInWave()) {
            if (out.empty() || std::abs(r.shipSpawnTimestamp - out.back().back()->shipSpawnTimestamp - 0.2f) > 1e-4f)
                out.emplace_back();
            out.back().push_back(&r);
        }
        return out;
    }

    host::Camera* camera = nullptr;
    WavesControl* waves = nullptr;
    // Subscribed while the members are set up, ahead of the constructor's body, so it hears every
    // text from the start of a test.
    Banner banner{engine};
};

struct WaveCase {
    float difficulty;
    int groups;
    float spacing;  // seconds between two groups
    int fighters, frigates, cruisers;  // group sizes; 0: the class is not allowed
    int attackers;  // -1: every ship, 0: none
};

class WaveByDifficulty : public WavesTest, public testing::WithParamInterface<WaveCase> {};

TEST_P(WaveByDifficulty, GroupsTimesSizesClassesAndAttack) {
    const WaveCase& c = GetParam();
    waves->gameDifficulty = c.difficulty;
    waves->CreateWave();
    EXPECT_EQ(waves->state, WavesControl::WaveStates::InProgress);

    const auto groups = Groups();
    ASSERT_EQ(static_cast<int>(groups.size()), c.groups);
    std::set<Enemy::Types> seen;
    int attackers = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Enemy::Types type = TypeOf(*groups[g].front());
        seen.insert(type);
        // Any other class, such as the turret, expects 0 ships and fails the check that follows.
        const int expected = type == Enemy::Types::Fighter   ? c.fighters
                             : type == Enemy::Types::Frigate ? c.frigates
                             : type == Enemy::Types::Cruiser ? c.cruisers
                                                              : 0;
        ASSERT_GT(expected, 0) << "group " << g << " is of a class not allowed";
        EXPECT_EQ(static_cast<int>(groups[g].size()), expected) << "group " << g;
        // The first ship is due 0.2 s into its group's slot: with groups 3 s apart, group 2 starts
        // at 6.2 s.
        EXPECT_NEAR(groups[g].front()->shipSpawnTimestamp, static_cast<float>(g) * c.spacing + 0.2f, 1e-4f) << "group " << g;
        for (const ShipInWave* r : groups[g]) {
            EXPECT_EQ(TypeOf(*r), type);
            // Until their release all ships of a group wait switched off at the same entry point,
            // with the same direction.
            EXPECT_FALSE(r->prefab.Get()->activeSelf());
            EXPECT_EQ(r->direction, groups[g].front()->direction);
            EXPECT_EQ(r->prefab.Get()->position(), groups[g].front()->prefab.Get()->position());
            EXPECT_EQ(r->group, static_cast<int>(g));
            attackers += r->willAttack;
        }
    }
    const int ships = static_cast<int>(waves->shipsInWave().size());
    EXPECT_EQ(attackers, c.attackers < 0 ? ships : c.attackers);
    // This works both ways: a class allowed at this difficulty has to turn up at least once in the
    // wave, and one that is not allowed must be absent.
    EXPECT_EQ(seen.count(Enemy::Types::Frigate) > 0, c.frigates > 0);
    EXPECT_EQ(seen.count(Enemy::Types::Cruiser) > 0, c.cruisers > 0);
}

// The rows fit straight lines in the difficulty d: 8 + 10d groups, 3 - 1.5d seconds between them
// and 5 + 10d fighters. For 0.1 that gives 9, 2.85 and 6.
INSTANTIATE_TEST_SUITE_P(Difficulties, WaveByDifficulty,
                         testing::Values(WaveCase{0.0f, 8, 3.0f, 5, 0, 0, -1},  // fighters only, all attack
                                         WaveCase{0.1f, 9, 2.85f, 6, 0, 0, 0},  // frigates not yet (strictly above)
                                         WaveCase{1.0f, 18, 1.5f, 15, 6, 3, 0}));

TEST_F(WavesTest, GroupsEnterFromTheRightTopOrBottomAndFlyInward) {
    waves->gameDifficulty = 1;
    std::set<std::string> edges;
    // Four waves of 18 groups make 72 draws, enough for each of the three edges to come up.
    for (int wave = 0; wave < 4; ++wave) {
        waves->CreateWave();
        for (const auto& group : Groups()) {
            const ShipInWave& r = *group.front();
            const host::Vec3 at = r.prefab.Get()->position();
            // In viewport coordinates the view runs from 0 to 1 on both axes, so 1.1 and -0.1 lie
            // a tenth of the view outside it.
            const host::Vec3 v = camera->WorldToViewportPoint(at);
            EXPECT_FLOAT_EQ(at.z, 0);
            if (r.direction == host::Vec2{-1, 0}) {
                edges.insert("right");
                EXPECT_NEAR(v.x, 1.1f, 1e-4f);
                EXPECT_THAT(v.y, testing::AllOf(testing::Ge(0.1f - 1e-4f), testing::Le(0.9f + 1e-4f)));
            } else {
                edges.insert(r.direction == host::Vec2{0, -1} ? "top" : "bottom");
                ASSERT_TRUE((r.direction == host::Vec2{0, -1} || r.direction == host::Vec2{0, 1}));
                EXPECT_NEAR(v.y, r.direction.y < 0 ? 1.1f : -0.1f, 1e-4f);
                // Ships from the top or bottom enter over the right-hand part of the view, from
                // 0.4 to 0.9 of its width.
                EXPECT_THAT(v.x, testing::AllOf(testing::Ge(0.4f - 1e-4f), testing::Le(0.9f + 1e-4f)));
            }
        }
    }
    EXPECT_EQ(edges, (std::set<std::string>{"bottom", "right", "top"}));
}

TEST_F(WavesTest, BannerSaysWavesLeftWithoutASpaceOrFinalWave) {
    for (auto [left, text] : {std::pair{10, "Waves left:10"}, {2, "Waves left:2"}, {1, "Final wave!"}, {0, "Final wave!"}}) {
        // The number has to be set before CreateWave, which raises the banner from it.
        waves->SetWavesLeftInThisLevel(left);
        waves->CreateWave();
        ASSERT_FALSE(banner.texts.empty());
        EXPECT_EQ(banner.texts.back(), text) << left;
    }
    // One text for each of the four waves, so setting the number raises none by itself.
    EXPECT_EQ(banner.texts.size(), 4u);
}

TEST_F(WavesTest, ASecondWaveForgetsTheFirstWhoseShipsStayInactive) {
    waves->CreateWave();
    std::vector<host::EntityRef> first;
    // The references are kept here because the next CreateWave replaces the records.
    for (const ShipInWave& r : waves->shipsInWave()) first.push_back(r.prefab);
    waves->CreateWave();
    Frames(2);
    for (const host::EntityRef& ship : first) {
        ASSERT_NE(ship.Get(), nullptr);
        EXPECT_FALSE(ship.Get()->activeSelf());
        for (const ShipInWave& r : waves->shipsInWave()) EXPECT_NE(r.prefab, ship);
    }
    // One wave is 8 groups of 5 ships. Had the second wave been added to the first there would be
    // 80.
    EXPECT_EQ(waves->shipsInWave().size(), 40u);
}

TEST_F(WavesTest, AnEmptyWaveIsFinishedAndSaysSo) {
    testing_support::LogCapture log;
    // With no records there is no ship left to wait for, so the wave counts as finished.
    EXPECT_TRUE(waves->WaveIsFinished());
    EXPECT_EQ(log.Count(host::LogLevel::Info, {"Wave is finished"}), 1);
}

TEST_F(WavesTest, AWaveIsFinishedOnlyWhenEveryShipWasReleasedAndDied) {
    testing_support::LogCapture log;
    waves->CreateWave();
    // This acts as a view of the wave's own records, not as a copy: deaths reported later show up
    // in it, and the times written below change what WaveIsFinished sees.
    auto records = waves->shipsInWave();
    // A ship reported before it was due is dead but never counts as released.
    engine.Service<EventManager>().ObjectDestroyed(records[1].prefab.Get(), true);
    EXPECT_TRUE(records[1].isDead);
    engine.Service<EventManager>().ObjectDestroyed(&scene().CreateEntity("Stranger"), true);  // not of the wave: nothing
    int dead = 0;
    for (const ShipInWave& r : records) dead += r.isDead;
    EXPECT_EQ(dead, 1);

    for (ShipInWave& r : records) {
        // A time of 0 or less means that the ship is due, so this makes every record count as
        // released without waiting for the clock.
        r.shipSpawnTimestamp = 0;
        // These deaths are reported with false and the earlier one with true. Either way the
        // record is marked dead.
        if (!r.isDead) engine.Service<EventManager>().ObjectDestroyed(r.prefab.Get(), false);
        EXPECT_FALSE(r.prefab.Get()->activeSelf());
    }
    EXPECT_TRUE(waves->WaveIsFinished());  // all due now and dead
    records[1].shipSpawnTimestamp = 0.5f;  // as it was: retired early, never released
    EXPECT_FALSE(waves->WaveIsFinished());
    // The second call returned false and logged nothing, so the message stands for a real finish.
    EXPECT_EQ(log.Count(host::LogLevel::Info, {"Wave is finished"}), 1);
}

TEST_F(WavesTest, FaultyNpcsGiveAnEmptyWaveAndAreReportedOnce) {
    engine.templates().Register("Crate", [](host::Entity&) {});  // no Enemy
    // Three different faults: a template without an Enemy, a name that is not registered, and a
    // ship of a class that waves may not use.
    waves->npcs = {"Crate", "No Such Ship", "Turret T"};
    testing_support::LogCapture log;
    waves->CreateWave();
    // A second wave meets the same faults again, which shows that the warnings below are given
    // once and not once per wave.
    waves->CreateWave();
    EXPECT_TRUE(waves->shipsInWave().empty());
    EXPECT_TRUE(waves->WaveIsFinished());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Crate", "no Enemy"}), 1);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"No Such Ship"}), 1);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"no ship template of an allowed class"}), 1);
    Frames(1);
    EXPECT_EQ(scene().FindRoot("Crate"), nullptr);  // the copy read for its class is gone
}

TEST_F(WavesTest, ADeadRecordIsNoLongerCountedDown) {
    waves->CreateWave();
    // A reference into the wave itself, so that Deactivate and the countdown act on the same
    // record.
    ShipInWave& r = waves->shipsInWave().front();
    Frames(1);
    EXPECT_TRUE(r.ReadyToSpawn() == (r.shipSpawnTimestamp <= 0));
    const float before = r.shipSpawnTimestamp;
    r.Deactivate();
    Frames(1);
    EXPECT_FALSE(r.ReadyToSpawn());
    // The exact comparison holds only if the frame took nothing off the remaining time.
    EXPECT_EQ(r.shipSpawnTimestamp, before);
}

// ---- the driver ----

class WavesDriverTest : public WavesTest {
protected:
    WavesDriverTest() {
        driver = &waves->entity().Add<WavesDriver>();
        driver->breather = 4;
        level = &MakeLevel();  // 30 waves left
        // The easiest wave: 8 groups of 5 fighters, 3 s apart, the last ship due at 7 * 3 + 1.0 =
        // 22 s. The times and counts in the driver's tests rest on this unless they set another
        // difficulty.
        waves->gameDifficulty = 0;
    }
    // Sets the level's field as well as raising the event, so that both tell the driver the same
    // state.
    void Announce(LevelStates state) {
        level->state = state;
        engine.Service<LevelEvents>().UpdateLevelState(state);
    }
    // Counts the ships that are switched on now. Those put away by KillReleased drop out, so this
    // is not the number released so far.
    int Active() {
        int n = 0;
        for (const ShipInWave& r : waves->shipsInWave()) n += r.prefab.Get()->activeSelf();
        return n;
    }
    /// Reports every released ship destroyed, as Health or the escape report would.
    void KillReleased() {
        for (const ShipInWave& r : waves->shipsInWave())
            if (r.prefab.Get()->activeSelf()) {
                // Switched off before the report, so the next call passes over this ship and does
                // not report it twice.
                r.prefab.Get()->SetActive(false);
                engine.Service<EventManager>().ObjectDestroyed(r.prefab.Get(), true);
            }
    }

    WavesDriver* driver = nullptr;
    Level* level = nullptr;
    SpawnCount spawns{engine};
};

TEST_F(WavesDriverTest, BuildsOnWavesAnnouncingTheRunsWavesLeft) {
    Announce(LevelStates::start);
    Frames(30);
    EXPECT_TRUE(banner.texts.empty());
    EXPECT_TRUE(waves->shipsInWave().empty());

    // Set before the announcement, because the banner takes the number when the wave is built.
    level->wavesLeft = 27;
    Announce(LevelStates::waves);
    EXPECT_EQ(banner.texts, std::vector<std::string>{"Waves left:27"});
    EXPECT_EQ(waves->shipsInWave().size(), 40u);
    Announce(LevelStates::waves);  // a second announcement builds nothing
    EXPECT_EQ(banner.texts.size(), 1u);
}

TEST_F(WavesDriverTest, ReleasesAGroupInFileFromWhenItFallsDueAndCountsTheSpawns) {
    Announce(LevelStates::waves);
    const double t0 = engine.clock().time;
    const auto records = waves->shipsInWave();
    // The first group: five ships due 0.2, 0.4 ... 1.0 s after the announcement, all at one
    // entry point. The first goes when it is due; each next one once the ship before it is a
    // hull and the driver's spacing clear of the entry point, so no two overlap.
    while (engine.clock().time < t0 + 0.2 - 1.5 * kFrame) Frames(1);
    EXPECT_EQ(Active(), 0) << "the first ship is early";
    // The wait above ends between 1.5 and 0.5 frames before the ship is due. Two more frames put
    // the clock just past that time.
    Frames(2);
    EXPECT_EQ(Active(), 1) << "the first ship is late";
    // Taken from the second ship, which is still waiting where the group enters, since the first
    // has already moved.
    const host::Vec3 entry = records[1].prefab.Get()->position();
    const host::Rect hull = records[0].prefab.Get()->Get<host::SpriteRenderer>()->Bounds();
    // The larger side of the hull is used, so the gap is enough whichever way the group flies.
    // With the 0.5 by 0.5 sprite it is 0.5 plus the spacing.
    const float apart = std::max(hull.max.x - hull.min.x, hull.max.y - hull.min.y) + driver->spacing;
    for (int ship = 1; ship < 5; ++ship) {
        const host::Entity& ahead = *records[ship - 1].prefab.Get();
        const host::Entity& next = *records[ship].prefab.Get();
        // The distance flown along the group's direction. For a ship going left, from x = 9 to x =
        // 8.4, it is (-0.6) * (-1) = 0.6.
        const auto travelled = [&] {
            const host::Vec3 p = ahead.position();
            return (p.x - entry.x) * records[ship].direction.x + (p.y - entry.y) * records[ship].direction.y;
        };
        // Ships move 1 unit per second, about 0.017 a frame. Checking stops 0.02 short of the gap
        // and resumes 0.04 past it, which leaves a frame or two for the release itself.
        while (travelled() < apart - 0.02f) {
            EXPECT_FALSE(next.activeSelf()) << "ship " << ship + 1 << " enters on top of the one before";
            Frames(1);
        }
        while (travelled() < apart + 0.04f) Frames(1);
        EXPECT_TRUE(next.activeSelf()) << "ship " << ship + 1 << " waits with its entry clear";
    }
    EXPECT_GE(spawns.spawns, 5);  // and the next group's first, from its own edge
    EXPECT_EQ(level->enemiesSpawned, spawns.spawns);
    const ShipInWave& first = records.front();
    // At difficulty 0 every ship attacks, and the release has to pass that on to the ship, along
    // with the direction as its velocity.
    EXPECT_TRUE(first.prefab.Get()->Get<Enemy>()->willAttack);
    EXPECT_EQ(first.prefab.Get()->Get<host::Rigidbody2D>()->velocity, first.direction);
}

TEST_F(WavesDriverTest, EveryGroupLeavesWhenDueWhateverTheGroupsBeforeIt) {
    // Difficulty 1: 18 groups 1.5 s apart from three edges, up to 15 ships each. Each group's
    // first ship leaves when it is due; the rest of a group follows in file, none early.
    waves->gameDifficulty = 1;
    Announce(LevelStates::waves);
    const double t0 = engine.clock().time;
    const auto records = waves->shipsInWave();
    ASSERT_EQ(records.back().group, 17);
    std::vector<double> due, released(records.size(), -1);
    // The due times are copied at the start, because the records count theirs down as the wave
    // runs.
    for (const ShipInWave& r : records) due.push_back(r.shipSpawnTimestamp);
    const auto all = [&] { return std::ranges::none_of(released, [](double t) { return t < 0; }); };
    // The time limit ends the loop if a ship never leaves. The last group starts at 17 * 1.5 + 0.2
    // = 25.7 s, so two minutes leave ample room for its file.
    while (!all() && engine.clock().time < t0 + 120) {
        Frames(1);
        for (std::size_t i = 0; i < records.size(); ++i)
            if (released[i] < 0 && records[i].prefab.Get()->activeSelf()) released[i] = engine.clock().time - t0;
    }
    ASSERT_TRUE(all()) << "ships still waiting two minutes in";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The records lie in group order, so a change of group number marks the first ship of a
        // group.
        const bool first = i == 0 || records[i].group != records[i - 1].group;
        if (first) {
            EXPECT_NEAR(released[i], due[i], 1.5 * kFrame) << "group " << records[i].group << " leaves late";
        } else {
            EXPECT_GE(released[i], due[i] - 0.5 * kFrame) << "ship " << i << " leaves early";
            // Equal times are accepted: the order in the file matters here, not the distance.
            EXPECT_GE(released[i], released[i - 1]) << "ship " << i << " overtakes its group";
        }
    }
}

TEST_F(WavesDriverTest, AShipWhoseForerunnerIsGoneEntersWhenDue) {
    Announce(LevelStates::waves);
    RunFor(0.25);
    ASSERT_EQ(Active(), 1);
    // The first ship left at 0.2 s and has flown only about 0.05 units. Alive, it would hold back
    // the second ship at 0.4 s, but a dead one blocks nothing.
    KillReleased();
    RunFor(0.2);
    EXPECT_EQ(Active(), 1) << "the second ship, due at 0.4 s, follows a dead one when it is due";
}

TEST_F(WavesDriverTest, AnyOtherStateStopsItAndUnreleasedShipsStayInactive) {
    Announce(LevelStates::waves);
    RunFor(2);
    const int released = Active();
    EXPECT_GE(released, 1);
    Announce(LevelStates::boss);
    EXPECT_FALSE(driver->driving());
    RunFor(30);
    // Thirty more seconds would have seen the whole wave out, so an unchanged count shows that the
    // driver has stopped.
    EXPECT_EQ(spawns.spawns, released);
    int inactive = 0;
    for (const ShipInWave& r : waves->shipsInWave()) inactive += !r.prefab.Get()->activeSelf();
    // The second group is due at 3.2 s, so by 2 s at most the first five of the 40 ships are out.
    EXPECT_GE(inactive, 35);
}

TEST_F(WavesDriverTest, BetweenWavesTheBannerCountsTheRunsWavesDownByFivesToTheLast) {
    level->wavesLeft = 12;
    Announce(LevelStates::waves);
    for (int left = 11; left >= 0; --left) {  // the spawner's passes use them up
        level->wavesLeft = left;
        Frames(2);
    }
    // From 12 down, the multiples 10 and 5 are shown, then 1 as the final wave. At 0 the text
    // would be the same, so it is not raised again.
    EXPECT_EQ(banner.texts,
              (std::vector<std::string>{"Waves left:12", "Waves left:10", "Waves left:5", "Final wave!"}));
    // Only while it drives: in `boss` the count says nothing more.
    Announce(LevelStates::boss);
    level->wavesLeft = 5;
    Frames(2);
    EXPECT_EQ(banner.texts.size(), 4u);
}

TEST_F(WavesDriverTest, TheCountDownShowsAPassedMultipleOfFiveAndNoCountTwice) {
    // Two passes in one frame take the count over a multiple of five: the count as it is then
    // is shown in its place. A wave that starts with the count the banner shows says nothing.
    struct Built {
        int waves = 0;
        // The news comes both when a wave is built and when it is finished. Only the first kind is
        // counted.
        void News(bool finished, int, int) { waves += finished ? 0 : 1; }
    } built;
    engine.Service<WavesControl::Taps>().OnWaveNews.Subscribe<&Built::News>(&built);
    level->wavesLeft = 17;
    Announce(LevelStates::waves);
    // Starting from 17, the step to 14 passes 15 and shows 14, the step from 11 to 9 passes 10 and
    // shows 9, and 5 is shown as it is reached. 16, 13, 11, 8 and 6 pass nothing.
    for (int left : {16, 14, 13, 11, 9, 8, 6, 5}) {
        level->wavesLeft = left;
        Frames(1);
    }
    EXPECT_EQ(banner.texts, (std::vector<std::string>{"Waves left:17", "Waves left:14", "Waves left:9",
                                                      "Waves left:5"}));
    // The limit is a minute of frames. The first wave needs about 22 s and the breather 4 s, so
    // the second is built well before that.
    for (int frame = 0; frame < 60 * 60 && built.waves < 2; ++frame) {
        Frames(1);
        KillReleased();
    }
    // Comes before the ASSERT, which leaves the function when it fails: `built` is a local and
    // must not stay subscribed after it is gone.
    engine.Service<WavesControl::Taps>().OnWaveNews.Unsubscribe<&Built::News>(&built);
    ASSERT_EQ(built.waves, 2) << "no second wave in a minute";
    EXPECT_EQ(banner.texts.size(), 4u) << "the second wave repeats the count: " << banner.texts.back();
}

TEST_F(WavesDriverTest, TheNextWaveFollowsABreatherAndTheBannerCountsDown) {
    testing_support::LogCapture log;
    // The number of finish messages in the log serves as the count of finished waves.
    const auto finished = [&log] { return log.Count(host::LogLevel::Info, {"Wave is finished"}); };
    // Ships are due up to 22 s in; kill each as it comes, so the next one enters when due.
    const auto killAllUntilFinished = [&](int already) {
        // Runs until one more wave than `already` has finished, or for 30 s at the most, so a wave
        // that never finishes fails the checks and does not hang the test.
        for (int frame = 0; frame < 30 * 60 && finished() == already; ++frame) {
            Frames(1);
            KillReleased();
        }
    };
    Announce(LevelStates::waves);
    killAllUntilFinished(0);
    EXPECT_EQ(spawns.spawns, 40);
    EXPECT_EQ(finished(), 1);
    EXPECT_NEAR(engine.clock().time, 22, 0.1);
    level->wavesLeft = 27;  // the spawner's passes used some meanwhile, passing no multiple of five
    // Stops 0.1 s before the breather is over, when the next wave must not be there yet. The 0.2 s
    // after that carry the clock past it.
    RunFor(driver->breather - 0.1);
    EXPECT_EQ(banner.texts.size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(banner.texts, (std::vector<std::string>{"Waves left:30", "Waves left:27"}));
    EXPECT_EQ(finished(), 1);

    // One wave left: the count says so at once, and the third wave, built with the last wave
    // shown, does not say it again.
    level->wavesLeft = 1;
    Frames(1);
    ASSERT_EQ(banner.texts.size(), 3u);
    EXPECT_EQ(banner.texts.back(), "Final wave!");
    killAllUntilFinished(1);
    RunFor(driver->breather + 0.2);
    EXPECT_EQ(log.Count(host::LogLevel::Info, {"Wave is finished"}), 2);
    // Every ship of the second wave was dead, so a living first record means that the list was
    // built anew. The banner cannot show this, as it stays silent.
    EXPECT_FALSE(waves->shipsInWave().front().isDead) << "the third wave is built";
    EXPECT_EQ(banner.texts.size(), 3u);
}

}  // namespace
}  // namespace waves_test
