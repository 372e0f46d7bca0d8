// The level area's travel, the asteroid areas (the activation draw by difficulty, the schedule
// started once by `waves` or `boss`, the asteroids' place, turn, scale and push) and the
// obstacles' spin and removal on leaving the level area.
#include "support/CombatFixture.hpp"

#include "constants/Layers.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "enemies/LevelArea.hpp"
#include "enemies/Obstacle.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace asteroids_test {
using testing_support::CombatFixture;
namespace {

// Gives the tests a template asteroid and a way to build an area with a known activation draw. The
// template's mass of 2, scale of 2 and radius of 0.3 enter the numbers checked below.
class AsteroidsTest : public CombatFixture {
protected:
    AsteroidsTest() {
        engine.templates().Register("Rock", [](host::Entity& rock) {
            rock.tag = "Obstacle";
            rock.layer = k::Layers::OBSTACLES;
            rock.localScale = {2, 2, 1};
            rock.Add<host::Rigidbody2D>().mass = 2;
            rock.Add<host::CircleCollider2D>().radius = 0.3f;
            rock.Add<Obstacle>();
        });
        // With this difficulty a draw of 6 makes an area take part, which the tests rely on when
        // they call Area(6).
        engine.Service<PrefsManager>().SetDifficulty(0.5f);
    }

    /// The first seed whose first draw from [0, 11) is `draw`.
    static std::uint32_t SeedDrawing(int draw) {
        // The search has no end of its own, so `draw` must lie in 0 to 10. It relies on `random`
        // making the same first draw from a seed as a new host::Random does.
        for (std::uint32_t seed = 1;; ++seed) {
            host::Random r(seed);
            if (r.Range(0, 11) == draw) return seed;
        }
    }
    /// An asteroid area at x 12 whose activation draw is `draw`.
    AsteroidAreaControl& Area(int draw, std::vector<std::string> asteroids = {"Rock"}, float spawnRate = 2) {
        // The seed is set just before the area is built, because the activation draw has to be the
        // first one taken from `random`; another draw in between would change which areas take
        // part.
        random.SetSeed(SeedDrawing(draw));
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Area");
        e.localPosition = {12, 1, 0};
        auto& area = e.Add<AsteroidAreaControl>();
        area.asteroidArray = std::move(asteroids);
        area.minScale = 0.05f;
        area.maxScale = 0.15f;
        area.spawnRate = spawnRate;
        scene().FinishBuilding();
        return area;
    }
    std::vector<host::Entity*> Rocks() { return scene().FindAllWithTag("Obstacle"); }
    void Announce(LevelStates state) { engine.Service<LevelEvents>().UpdateLevelState(state); }
};

TEST_F(AsteroidsTest, TheActivationDrawByDifficulty) {
    struct Case {
        float difficulty;
        int draw;
        bool takesPart;
    };
    // Ten is the highest draw there is: at 0.3 even that is not enough, at 0.5 the limit falls
    // between 5 and 6, and at 1 a draw of 0 still keeps the area out.
    for (const Case c : {Case{0.3f, 10, false}, Case{0.0f, 10, false}, Case{0.5f, 5, false}, Case{0.5f, 6, true},
                         Case{1.0f, 0, false}, Case{1.0f, 10, true}}) {
        engine.Service<PrefsManager>().SetDifficulty(c.difficulty);
        AsteroidAreaControl& area = Area(c.draw);
        EXPECT_EQ(area.isActive(), c.takesPart) << c.difficulty << " draw " << c.draw;
        // An area left out is inactive as an entity too, and the announcement of `waves` below
        // brings no asteroid from it.
        EXPECT_EQ(area.entity().activeSelf(), c.takesPart) << c.difficulty << " draw " << c.draw;
        Announce(LevelStates::waves);
        EXPECT_EQ(Rocks().size(), c.takesPart ? 1u : 0u) << c.difficulty << " draw " << c.draw;
        // Removes the asteroids and then the area, so that the next case counts from zero.
        for (host::Entity* rock : Rocks()) scene().Destroy(*rock);
        scene().Destroy(area.entity());
        Frames(1);
    }
}

TEST_F(AsteroidsTest, WavesOrBossStartOneScheduleThatNeverStops) {
    AsteroidAreaControl& area = Area(6, {"Rock"}, 2);
    Announce(LevelStates::start);
    Frames(3);
    EXPECT_TRUE(Rocks().empty());

    Announce(LevelStates::waves);  // the first asteroid in the frame of the announcement
    EXPECT_EQ(Rocks().size(), 1u);
    Announce(LevelStates::waves);
    // Neither a second `waves` nor a later `boss` may add a schedule; a second one would show as
    // an extra asteroid at once or at the next interval.
    Announce(LevelStates::boss);
    EXPECT_EQ(Rocks().size(), 1u);
    // Stops two frames before the interval of 2 s is over; the three frames that follow step
    // across the mark.
    RunFor(2 - 2 * kFrame);
    EXPECT_EQ(Rocks().size(), 1u);
    RunFor(3 * kFrame);
    EXPECT_EQ(Rocks().size(), 2u);
    Announce(LevelStates::end);
    // The same schedule goes on after `end`, and a further 2 s bring the third asteroid.
    RunFor(2);
    EXPECT_EQ(Rocks().size(), 3u);
    EXPECT_TRUE(area.IsInvoking("SpawnAsteroid"));
}

TEST_F(AsteroidsTest, AnAreaWithoutAsteroidsSchedulesNothing) {
    AsteroidAreaControl& area = Area(6, {});
    Announce(LevelStates::waves);
    RunFor(5);
    EXPECT_FALSE(area.IsInvoking("SpawnAsteroid"));
    EXPECT_TRUE(Rocks().empty());
}

TEST_F(AsteroidsTest, AnAsteroidAtTheAreasXTurnedScaledAndPushedLeft) {
    AsteroidAreaControl& area = Area(6);
    // Calls the spawn directly, without the schedule, to get enough draws to judge their spread.
    for (int i = 0; i < 40; ++i) area.SpawnAsteroid();
    RunFor(0.05);  // at least one physics step
    std::vector<host::Entity*> rocks = Rocks();
    ASSERT_EQ(rocks.size(), 40u);
    // Each value starts beyond the far end of its expected range, so the first rock replaces it.
    float lowest = 10, highest = -10, lowestScale = 10, highestScale = 0;
    for (host::Entity* rock : rocks) {
        const host::Vec3 at = rock->position();
        EXPECT_FLOAT_EQ(rock->localScale.x, rock->localScale.y);
        // The template's scale 2 times a draw from [0.5, 1.5].
        lowestScale = std::min(lowestScale, rock->localScale.x);
        highestScale = std::max(highestScale, rock->localScale.x);
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        EXPECT_EQ(at.z, 0);
        // A push of 50 to 99 for one 0.02 s step on a mass of 2: 0.5 to 0.99 units per second.
        const host::Vec2 v = rock->Get<host::Rigidbody2D>()->velocity;
        EXPECT_EQ(v.y, 0);
        EXPECT_THAT(-v.x, testing::AllOf(testing::Ge(0.5f - 1e-5f), testing::Le(0.99f + 1e-5f)));
        EXPECT_LT(at.x, 12.0f);
        // Allows for up to three steps of 0.02 s at the highest speed: 0.99 * 0.06 = 0.0594 units
        // to the left of 12.
        EXPECT_GT(at.x, 12.0f - 0.99f * 0.06f);
    }
    EXPECT_GE(lowest, -3.0f);
    EXPECT_LE(highest, 3.0f);
    EXPECT_LT(highest - lowest, 6.0f);
    EXPECT_GT(highest - lowest, 3.0f);  // absolute heights, not around the area's y of 1
    // The area's 0.05 and 0.15 act as factors of 0.5 and 1.5 on the template's scale of 2, which
    // gives 1 to 3.
    EXPECT_GE(lowestScale, 1.0f);
    EXPECT_LE(highestScale, 3.0f);
    EXPECT_GT(highestScale - lowestScale, 1.0f);
}

// ---- the level area ----

TEST_F(AsteroidsTest, TheLevelAreaTravelsToLevelWidthAtItsOwnHeight) {
    struct Case {
        float width, height, time;
        host::Vec2 start;
        double arrival;  // seconds
    };
    // The speed is the length of (width, height) divided by the time, though only x moves: (30,
    // 40) gives 50 / 50 = 1, and the 30 units of width then take 30 s, not the 50 of levelTime.
    const Case cases[] = {
        {100, 0, 50, {0, 0}, 50},        // 2 units per second
        {100, 0, 50, {50, 3}, 25},       // half the way at the same speed
        {30, 40, 50, {0, 0}, 30},        // speed 1 (50 / 50), 30 units to go
        {-20, 0, 10, {0, 0}, 10},        // leftwards
    };
    for (const Case& c : cases) {
        host::Entity& e = scene().CreateEntity("Level Area");
        e.localPosition = {c.start.x, c.start.y, 5};
        auto& area = e.Add<LevelArea>();
        area.levelWidth = c.width;
        area.levelHeight = c.height;
        area.levelTime = c.time;
        const double t0 = engine.clock().time;
        // One frame brings z from 5 to 0; its time is taken off the run below, so the halfway
        // check falls at half of the arrival time.
        Frames(1);
        EXPECT_FLOAT_EQ(e.position().z, 0);
        RunFor(c.arrival / 2 - (engine.clock().time - t0));
        EXPECT_NEAR(e.position().x, (c.start.x + c.width) / 2, 0.05) << c.width << "," << c.height;
        RunFor(c.arrival / 2 - 2 * kFrame);
        EXPECT_LT(std::abs(e.position().x - c.width), 0.1f);
        // Close but not there two frames early, then exactly there: the travel ends on the width
        // itself instead of overshooting it, which permits the exact comparison below.
        EXPECT_NE(e.position().x, c.width);
        RunFor(3 * kFrame);
        EXPECT_EQ(e.position().x, c.width);
        RunFor(5);
        EXPECT_EQ(e.position().x, c.width);
        EXPECT_EQ(e.position().y, c.start.y);
        scene().Destroy(e);
        Frames(1);
    }
}

// ---- obstacles ----

class ObstacleTest : public AsteroidsTest {
protected:
    /// The level area, a box of 10 x 10 at the origin, and a rock at `at` moving at `v`.
    host::Entity& Rock(host::Vec3 at, host::Vec2 v, std::string areaTag = "LevelArea") {
        // The box reaches from -5 to 5 on both axes. Each call makes a new area, so a test that
        // calls this repeatedly clears the scene in between.
        host::Entity& area = scene().CreateEntity("Level Area");
        area.tag = std::move(areaTag);
        area.Add<host::BoxCollider2D>().size = {10, 10};
        host::Entity* rock = scene().Instantiate("Rock", at);
        rock->Get<host::Rigidbody2D>()->velocity = v;
        return *rock;
    }
};

TEST_F(ObstacleTest, LeavingTheLevelAreaRemovesIt) {
    // An EntityRef reads false once its entity is gone, where a plain reference would dangle.
    const host::EntityRef rock = Rock({4, 0, 0}, {5, 0}).ref();
    RunFor(0.1);
    ASSERT_TRUE(rock);
    // The radius is 0.3 * 2 = 0.6, so the rock is clear of the box at x 5.6, which it reaches
    // after (5.6 - 4) / 5 = 0.32 s: later than the first check at 0.1 s and before the second at
    // 0.4 s.
    RunFor(0.3);  // its edge leaves the box at x 5 + 0.6
    EXPECT_FALSE(rock);
}

TEST_F(ObstacleTest, OneThatNeverEnteredOrLeftAnotherTriggerStays) {
    struct Case {
        host::Vec3 at;
        host::Vec2 v;
        std::string areaTag;
    };
    // The first rock starts at 8 with its left edge at 7.4 and moves away, so it never touches the
    // box. The second leaves its box after 0.32 s, well within the run, but that box does not
    // carry the level area's tag.
    for (const Case& c : {Case{{8, 0, 0}, {5, 0}, "LevelArea"}, Case{{4, 0, 0}, {5, 0}, "Untagged"}}) {
        const host::EntityRef rock = Rock(c.at, c.v, c.areaTag).ref();
        RunFor(2);
        EXPECT_TRUE(rock) << c.areaTag;
        for (host::Entity* e : scene().Roots()) scene().Destroy(*e);
        Frames(1);
    }
}

TEST_F(ObstacleTest, SpinsAtItsSpeedOnlyWhenAskedTo) {
    // At rest in the middle of the box, the rock does not leave the area while its turning is
    // watched.
    host::Entity& rock = Rock({0, 0, 0}, {});
    auto& obstacle = *rock.Get<Obstacle>();
    RunFor(1);
    EXPECT_EQ(rock.rotation(), 0);
    obstacle.rotation = true;
    obstacle.rotationSpeed = -30;
    RunFor(2);
    // -30 * 2 s = -60; the first second, with `rotation` still off, adds nothing.
    EXPECT_NEAR(rock.rotation(), -60, 1);
}

}  // namespace
}  // namespace asteroids_test
