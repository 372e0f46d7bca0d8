// The power-up volleys: the two spirals and the ring blast, each started by its own pick-up.
#include "support/CombatFixture.hpp"
#include "support/LogCapture.hpp"

#include "core/EventManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "player/Fireblast.hpp"
#include "player/PowerUpVolley.hpp"
#include "player/PlasmaSpiral.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace combat_test {
namespace {

using host::Entity;
using testing::Each;
using testing::Pair;

// One activation of a bolt. The rotation, position and time are copies taken at that moment, while
// the pointer is kept so that the velocity can be read later, once physics has run.
struct Launch {
    Entity* bolt;
    double time;
    float rotation;
    host::Vec3 position;
};

/// Notes every activation of its bolt: when, turned how far, where.
struct LaunchLog : host::Component {
    explicit LaunchLog(std::vector<Launch>* l) : launches(l) {}
    std::vector<Launch>* launches;
    // Logs on activation rather than on creation. The tests count launches from the pick-up on, so
    // a bolt that merely waits in its pool must not appear here.
    void OnActivate() override {
        launches->push_back({&entity(), clock().time, entity().localRotation, entity().position()});
    }
};

class PowerUpsTest : public testing_support::CombatFixture {
protected:
    static constexpr float kBoltMass = 0.1f;

    // The template has to be registered before Emitter() asks for a pool of the same name. It
    // carries just what the tests read: a body of known mass and the launch log.
    void SetUp() override {
        engine.templates().Register(std::string(kFireblastAmmo), [this](Entity& root) {
            root.Add<host::Rigidbody2D>().mass = kBoltMass;
            root.Add<LaunchLog>(&launches);
        });
    }
    /// The pools (unless not wanted) and an emitter at (1, 2) with both volleys, one frame in.
    void Emitter(bool withPools = true) {
        // Twenty bolts are exactly what one ring blast launches at once.
        if (withPools) MakePools({std::string(kFireblastAmmo)}, 20);
        Entity& e = scene().CreateEntity("Power-ups");
        e.localPosition = {1, 2, 0};
        e.Add<PlasmaSpiral>();
        e.Add<Fireblast>();
        Frames(1);
    }
    /// The launch velocity of a force of `force` on a bolt, one physics step.
    static float LaunchSpeed(float force) { return force * 0.02f / kBoltMass; }
    /// Each bolt flies along its heading at `speed`.
    void ExpectHeadingsAndSpeed(float speed) const {
        // Reads the velocity each body has now, not one stored at launch, so a physics step must
        // have followed the last launch before this is called.
        for (const Launch& l : launches) {
            const float radians = PowerUpVolley::Heading(l.rotation) * std::numbers::pi_v<float> / 180;
            const host::Vec2 v = l.bolt->Get<host::Rigidbody2D>()->velocity;
            EXPECT_NEAR(v.x, speed * std::cos(radians), 1e-3f) << l.rotation;
            EXPECT_NEAR(v.y, speed * std::sin(radians), 1e-3f) << l.rotation;
        }
    }

    std::vector<Launch> launches;
};

// Both spirals fire 30 bolts, turning 24 degrees from one to the next: 15 bolts make a turn of
// 360, so 30 make two.
TEST_F(PowerUpsTest, SpiralsTurnBothWaysFromStraightAheadTwoTurnsEach) {
    Emitter();
    engine.Service<EventManager>().PickUpDrop(DropType::PlasmaSpiral);
    // The first bolts of both spirals leave inside the pick-up, together, straight ahead.
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].rotation, 0);
    EXPECT_EQ(launches[1].rotation, 0);
    // The volley needs 29 gaps of two frames, about 0.97 s. The rest of the 1.2 s would reveal any
    // bolt fired beyond the sixtieth.
    RunFor(1.2);
    ASSERT_EQ(launches.size(), 60u);

    // The sign of the rotation tells the spirals apart, except for the two bolts at 0. The first
    // of those finds both lists equally long and goes to `up`; the second finds sizes 1 and 0 and
    // goes to `down`.
    std::vector<float> up, down;
    for (const Launch& l : launches) {
        EXPECT_NEAR(l.position.x, 1, 1e-5f);
        EXPECT_NEAR(l.position.y, 2, 1e-5f);
        (l.rotation > 0 || (l.rotation == 0 && up.size() == down.size()) ? up : down).push_back(l.rotation);
    }
    ASSERT_EQ(up.size(), 30u);
    ASSERT_EQ(down.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        // The rotation runs on past a full turn without wrapping: the last bolt has 24 * 29 = 696
        // degrees. Heading() does the folding.
        EXPECT_EQ(up[static_cast<std::size_t>(i)], 24.0f * static_cast<float>(i));
        EXPECT_EQ(down[static_cast<std::size_t>(i)], -24.0f * static_cast<float>(i));
    }
    // Heading() folds into one positive turn: -24 becomes 336 and -48 becomes 312.
    EXPECT_EQ(PowerUpVolley::Heading(down[1]), 336);
    EXPECT_EQ(PowerUpVolley::Heading(down[2]), 312);
    // Each pair leaves in one frame; the pairs follow 0.03 s apart (rounded up to frames).
    for (std::size_t i = 0; i + 1 < launches.size(); i += 2) EXPECT_EQ(launches[i].time, launches[i + 1].time);
    // At 60 frames a second 0.03 s is 1.8 frames, so each gap takes 2; 30 pairs have 29 gaps.
    EXPECT_NEAR(launches.back().time - launches.front().time, 29 * 2 / 60.0, 1e-6);
    // A force of 30 for 0.02 s on a mass of 0.1 gives a speed of 6.
    ExpectHeadingsAndSpeed(LaunchSpeed(30));
}

TEST_F(PowerUpsTest, BlastPutsTwoBoltsOnEachOfTenDirectionsInOneFrame) {
    Emitter();
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    ASSERT_EQ(launches.size(), 20u);
    // Headings serve as keys, so rotations that differ by whole turns count as one direction. Ten
    // directions lie 36 degrees apart, from 0 to 324.
    std::map<float, int> perHeading;
    for (const Launch& l : launches) {
        EXPECT_EQ(l.time, launches.front().time);
        ++perHeading[PowerUpVolley::Heading(l.rotation)];
    }
    EXPECT_EQ(perHeading.size(), 10u);
    EXPECT_THAT(perHeading, Each(Pair(testing::_, 2)));
    EXPECT_EQ(perHeading.begin()->first, 0);
    EXPECT_EQ(perHeading.rbegin()->first, 324);
    // The force turns into velocity only in a physics step; two frames, about 0.033 s, are longer
    // than one step of 0.02 s.
    Frames(2);
    ExpectHeadingsAndSpeed(LaunchSpeed(20));
}

TEST_F(PowerUpsTest, EachVolleyAnswersOnlyItsOwnPickUpAndASecondRunsAlongside) {
    Emitter();
    engine.Service<EventManager>().PickUpDrop(DropType::Overdrive);
    RunFor(0.5);
    EXPECT_TRUE(launches.empty());
    engine.Service<EventManager>().PickUpDrop(DropType::PlasmaSpiral);
    engine.Service<EventManager>().PickUpDrop(DropType::PlasmaSpiral);
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    // Inside the calls each spiral pick-up launches just its first pair, while the blast launches
    // all its 20 bolts. The remaining 58 bolts of each spiral volley follow during the run below.
    EXPECT_EQ(launches.size(), 2u + 2u + 20u);
    RunFor(1.2);
    EXPECT_EQ(launches.size(), 60u + 60u + 20u);
}

TEST_F(PowerUpsTest, WithoutItsPoolAVolleyFiresNothingAndWarnsOnce) {
    Emitter(false);
    testing_support::LogCapture log;
    // Two pick-ups against one expected warning: the second must stay quiet, and neither may
    // launch a bolt.
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    Frames(1);
    EXPECT_TRUE(launches.empty());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Fireblast - Ammo"}), 1);
}

}  // namespace
}  // namespace combat_test

namespace combat_test {
namespace {

class ShipPowerUpsTest : public testing_support::CombatFixture {};

TEST_F(ShipPowerUpsTest, TheShipsBlastLeavesItsNoseAndFliesOutward) {
    LoadLevelCombat();
    Entity* ship = scene().FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    engine.Service<EventManager>().PickUpDrop(DropType::Fireblast);
    Frames(3);  // two physics steps at least
    std::vector<Entity*> bolts;
    // The tag covers the player's ammunition in general, so the template name and the active state
    // narrow the list to the bolts of this blast.
    for (Entity* e : scene().FindAllWithTag("Player_Ammo"))
        if (e->activeInHierarchy() && e->templateName() == kFireblastAmmo) bolts.push_back(e);
    ASSERT_EQ(bolts.size(), 20u);
    const host::Vec3 nose = ship->FindChild("Power-ups")->position();
    for (Entity* bolt : bolts) {
        const host::Vec3 away = bolt->position() - nose;
        const host::Vec2 v = bolt->Get<host::Rigidbody2D>()->velocity;
        // The dot product of the offset from the nose and the velocity is positive only when the
        // bolt is moving away from the nose.
        EXPECT_GT(away.x * v.x + away.y * v.y, 0) << "a bolt flies back into the ship";
        // The speed of 4 equals 20 * 0.02 / 0.1, the blast's speed in the tests above, here
        // measured on the level's own bolts.
        EXPECT_NEAR(std::hypot(v.x, v.y), 4, 1e-3f);
    }
}

}  // namespace
}  // namespace combat_test
