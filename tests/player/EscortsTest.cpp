// Defenders and drones: how many fly by upgrade level, how they move, and the level's outcome.
#include "support/CombatFixture.hpp"

#include "core/PrefsManager.hpp"
#include "player/Defender.hpp"
#include "player/DefendersController.hpp"
#include "player/Drone.hpp"
#include "player/DronesController.hpp"
#include "core/Upgrade.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace combat_test {
namespace {

using host::Entity;
using host::Vec3;

// One row of the table: an upgrade record and the escorts it should leave on. A negative active is
// a marker rather than a count, and means that the controller must touch nothing.
struct EscortCase {
    Upgrade::Type type;
    int currentLevel, maxLevel;
    int active;  // entries switched on, from the first
    // Found by GoogleTest through the argument type, so a failing row is reported by upgrade name
    // and levels instead of raw bytes.
    friend void PrintTo(const EscortCase& c, std::ostream* os) {
        *os << Upgrade::NameOf(c.type) << " level " << c.currentLevel << " of " << c.maxLevel;
    }
};

class EscortsByLevel : public testing_support::CombatFixture, public testing::WithParamInterface<EscortCase> {};

TEST_P(EscortsByLevel, SwitchOnAsManyEscortsAsTheUpgradeLevel) {
    const EscortCase c = GetParam();
    // The record goes into the preferences before the ship is built, so it is already there when
    // the controller starts.
    Upgrade(engine.Service<PrefsManager>(), c.type).NewData(c.currentLevel, c.maxLevel, 250, 3);
    scene().BeginBuilding();
    Entity& ship = scene().CreateEntity("Ship");
    // Alternating on and off makes an untouched entry recognisable: a controller that switched
    // everything on or everything off would fail at some index.
    std::vector<Entity*> escorts;
    // As the ship's template has them before the controllers: every other one on.
    for (int i = 0; i < 5; ++i) {
        escorts.push_back(&scene().CreateEntity("Escort " + std::to_string(i), &ship));
        escorts.back()->SetActive(i % 2 == 0);
    }
    if (c.type == Upgrade::Type::Defenders)
        ship.Add<DefendersController>().defenders = escorts;
    else
        ship.Add<DronesController>().drones = escorts;
    scene().FinishBuilding();
    Frames(1);
    for (int i = 0; i < 5; ++i) {
        // Only entries below maxLevel belong to the controller; later ones keep the template's
        // pattern. For defenders at 2 of 4, entries 0 and 1 are on, 2 and 3 are off, and 4 stays
        // on because it is even.
        const bool expected = c.active < 0 ? i % 2 == 0 : (i < c.maxLevel ? i < c.active : i % 2 == 0);
        EXPECT_EQ(escorts[static_cast<std::size_t>(i)]->activeSelf(), expected) << "escort " << i;
    }
}

// active -1: level 0 (or a top level below 1) leaves them as the template has them.
INSTANTIATE_TEST_SUITE_P(Levels, EscortsByLevel,
                         testing::Values(EscortCase{Upgrade::Type::Defenders, 2, 4, 2},
                                         EscortCase{Upgrade::Type::Defenders, 4, 4, 4},
                                         EscortCase{Upgrade::Type::Defenders, 0, 4, -1},
                                         EscortCase{Upgrade::Type::Drones, 1, 5, 1},
                                         EscortCase{Upgrade::Type::Drones, 5, 5, 5},
                                         EscortCase{Upgrade::Type::Drones, 0, 5, -1},
                                         EscortCase{Upgrade::Type::Drones, 0, 0, -1}));

class EscortsTest : public testing_support::CombatFixture {
protected:
    // Degrees from -180 to 180, with 0 along +x and positive values counterclockwise.
    static float AngleOf(Vec3 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }
};

TEST_F(EscortsTest, ADefenderCirclesItsParentAt300DegreesASecondAtItsRadius) {
    scene().BeginBuilding();
    Entity& ship = scene().CreateEntity("Ship");
    ship.localPosition = {2, 1, 0};
    Entity& e = scene().CreateEntity("Defender", &ship);
    e.localPosition = {0.3f, 0, 0};
    e.Add<Defender>();
    scene().FinishBuilding();
    RunFor(0.3);  // 90 degrees
    const Vec3 d = e.position() - ship.position();
    EXPECT_NEAR(d.Magnitude(), 0.3f, 0.01f);
    // The tolerance of 6 degrees is 0.02 s of turning at 300 degrees a second, which leaves room
    // for the run ending on a whole frame.
    EXPECT_NEAR(AngleOf(d), 90, 6);
    // The defender starts at angle 0 with rotation 0, so its own rotation has to advance together
    // with its place on the circle.
    EXPECT_NEAR(e.rotation(), 90, 6);
    // It was out too far: the radius comes back.
    e.localPosition = {0, 1.5f, 0};
    RunFor(0.5);
    EXPECT_NEAR((e.position() - ship.position()).Magnitude(), 0.3f, 0.02f);
}

TEST_F(EscortsTest, ADroneTrailsWhatItFollowsWithoutCircling) {
    scene().BeginBuilding();
    Entity& ship = scene().CreateEntity("Ship");
    Entity& anchor = scene().CreateEntity("Anchor", &ship);
    anchor.localPosition = {-1, 0, 0};
    Entity& e = scene().CreateEntity("Drone", &ship);
    e.localPosition = {-3, 0.2f, 0};
    // The drone follows the anchor, a child of the ship, while it starts as a child of the ship
    // itself. It has to leave that parent, or moving the ship would move it rigidly.
    e.Add<Drone>().objectToOrbit = &anchor;
    scene().FinishBuilding();
    RunFor(0.5);
    EXPECT_EQ(e.parent(), nullptr) << "the ship would carry it instead of it trailing";
    Vec3 d = e.position() - anchor.position();
    EXPECT_NEAR(d.Magnitude(), 0.3f, 0.02f);
    EXPECT_LT(d.x, 0);  // still behind: it did not circle
    // The anchor jumps to (-1, 3) while the detached drone is still near y = 0, so it closes in
    // from below and must stop 0.3 short.
    ship.localPosition = {0, 3, 0};  // the ship climbs: the drone follows from below
    RunFor(0.5);
    d = e.position() - anchor.position();
    EXPECT_NEAR(d.Magnitude(), 0.3f, 0.05f);
    EXPECT_LT(d.y, 0);
}

TEST_F(EscortsTest, ALostLevelSwitchesTheEscortsOffAWonOneLeavesThemFlying) {
    // Both outcomes run in the same scene, so each round builds its own ship and escorts and
    // removes them at the end.
    for (bool won : {true, false}) {
        scene().BeginBuilding();
        Entity& ship = scene().CreateEntity("Ship");
        Entity& defender = scene().CreateEntity("Defender", &ship);
        defender.Add<Defender>();
        Entity& drone = scene().CreateEntity("Drone");
        drone.Add<Drone>().objectToOrbit = &ship;
        scene().FinishBuilding();
        Frames(1);
        // The outcome is announced directly on LevelEvents; no Level object is needed for the
        // escorts to hear it.
        engine.Service<LevelEvents>().FinishLevel(won);
        EXPECT_EQ(defender.activeSelf(), won);
        EXPECT_EQ(drone.activeSelf(), won);
        scene().Destroy(ship);
        // The drone was created without a parent, so destroying the ship does not cover it as it
        // does the defender.
        scene().Destroy(drone);
        Frames(1);
    }
}

}  // namespace
}  // namespace combat_test
