// The parts Marduk's sectors fight with: drones that home on the ship, ram it and burn out, the
// silo that launches and reuses them, and the laser silo that warns, fires and sweeps its beam.
#include "support/CombatFixture.hpp"

#include "bosses/DroneSilo.hpp"
#include "bosses/LaserSilo.hpp"
#include "bosses/MardukDrone.hpp"
#include "core/PrefsManager.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "combat/Health.hpp"
#include "combat/LaserTurretControl.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace marduk_parts_test {
using testing_support::CombatFixture;
namespace {

// Serves as the template's key and as the entity name that Drone() searches for, so launched
// copies are found by the same string.
constexpr const char* kDrone = "test drone";

// Registers a small drone template and offers a ship, a silo and a lookup for the drone in flight,
// so each test sets up only the parts it needs.
class MardukPartsTest : public CombatFixture {
protected:
    MardukPartsTest() {
        engine.templates().Register(kDrone, [](host::Entity& root) {
            root.tag = "Enemy";
            root.Add<host::Rigidbody2D>().isKinematic = true;
            root.Add<host::CircleCollider2D>().radius = 0.17f;
            // Two hit points let a drone survive one point of damage, which the test of the mended
            // drone relies on.
            root.Add<Health>().health = 2;
            root.Add<MardukDrone>();
        });
    }
    /// A stand-in for the ship: tagged Player, with a body to touch and hit points to lose.
    host::Entity& Ship(host::Vec3 at) {
        host::Entity& e = scene().CreateEntity("Ship");
        e.tag = "Player";
        e.SetPosition(at);
        e.Add<host::Rigidbody2D>().isKinematic = true;
        e.Add<host::CircleCollider2D>().radius = 0.3f;
        e.Add<Health>().health = 3;
        return e;
    }
    DroneSilo& Silo(host::Vec3 at, int maxDrones = 6) {
        host::Entity& e = scene().CreateEntity("Silo");
        e.SetPosition(at);
        auto& silo = e.Add<DroneSilo>();
        silo.drone = kDrone;
        silo.maxDrones = maxDrones;
        return silo;
    }
    // Looks among the scene's root entities, so a drone is expected to fly free of its silo. Idle
    // drones are skipped and the result is null when none is flying, so keep the pointer if the
    // drone is needed after it expires.
    MardukDrone* Drone(const char* name = kDrone) {
        for (host::Entity* e : scene().Roots())
            if (e->name == name && e->activeSelf()) return e->Get<MardukDrone>();
        return nullptr;
    }
};

TEST_F(MardukPartsTest, ADroneTurnsTowardsTheShipNoFasterThanItsTurnRate) {
    Ship({-6, -3, 0});  // below and behind its launch heading
    Silo({4, 3, 0}).Launch();
    MardukDrone* drone = Drone();
    ASSERT_NE(drone, nullptr);
    // The ship lies 10 to the left of the silo and 6 below it, which gives a bearing of about -149
    // degrees.
    const float bearing = std::atan2(-6.0f, -10.0f) * 57.29578f;  // from the silo to the ship
    // The remainder brings a difference into -180 to 180. Heading 180 against bearing -149 is thus
    // 31 degrees off, not 329.
    const auto off = [bearing](float heading) { return std::abs(std::remainder(heading - bearing, 360.0f)); };
    Frames(1);
    float last = drone->heading();
    // The absolute value accepts 180 and -180 alike, and the tolerance allows for the one frame of
    // turning already done.
    EXPECT_NEAR(std::abs(last), 180, drone->turnRate * kFrame * 1.001f) << "it leaves the silo heading left";
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Wrapped as well, because a step from 179 to -179 is a turn of 2 degrees and must not
        // count as 358.
        largest = std::max(largest, std::abs(std::remainder(drone->heading() - last, 360.0f)));
        last = drone->heading();
    }
    EXPECT_LE(largest, drone->turnRate * kFrame * 1.001f);
    // The launch heading is about 31 degrees off, so after the loop the drone has to be within
    // about 11 degrees of the bearing.
    EXPECT_LT(off(last), off(180) - 20) << "turned down, towards the ship";
}

TEST_F(MardukPartsTest, ADroneRamsTheShipAndGoesWithoutAKill) {
    Ship({-6, 0, 0});
    // Behind the ship, heading away: it must come round to hit.
    Silo({-3, 1, 0}).Launch();
    MardukDrone* drone = Drone();
    ASSERT_NE(drone, nullptr);
    const int kills = engine.Service<PrefsManager>().Kills();
    RunFor(5);
    EXPECT_FALSE(drone->entity().activeSelf()) << "it exploded on the ship";
    // Rules out that the drone merely burned out: it went before its lifetime was over.
    EXPECT_LT(drone->age(), drone->lifetime);
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), kills) << "a ram is no kill";
    EXPECT_THAT(journal.lines, testing::Not(testing::Contains(testing::HasSubstr("destroyed"))));
}

TEST_F(MardukPartsTest, ADroneThatMissesBurnsOutAtTheEndOfItsLifetime) {
    Silo({0, 0, 0}).Launch();  // no ship: it flies straight on
    MardukDrone* drone = Drone();
    ASSERT_NE(drone, nullptr);
    // Stops 0.1 s short of the lifetime, and the next run passes it by 0.1 s, so the end is pinned
    // down from both sides.
    RunFor(drone->lifetime - 0.1);
    EXPECT_TRUE(drone->entity().activeSelf());
    EXPECT_LT(drone->entity().position().x, -15) << "straight left at its speed";
    RunFor(0.2);
    EXPECT_FALSE(drone->entity().activeSelf());
}

TEST_F(MardukPartsTest, ASiloKeepsAtMostItsDronesFlyingAndSendsAnIdleOneAgainMended) {
    DroneSilo& silo = Silo({0, 0, 0}, 2);
    EXPECT_TRUE(silo.Launch());
    EXPECT_TRUE(silo.Launch());
    EXPECT_FALSE(silo.Launch()) << "both are flying";
    EXPECT_EQ(silo.flying(), 2);
    Frames(1);
    // The pointer is taken while the drone flies, since Drone() would no longer find it after
    // Expire().
    MardukDrone* shot = Drone();
    ASSERT_NE(shot, nullptr);
    Health& health = *shot->entity().Get<Health>();
    const float full = health.health;
    health.TakeDamage(1);
    shot->Expire();
    EXPECT_EQ(silo.flying(), 1);
    const std::size_t entities = scene().EntityCount();
    EXPECT_TRUE(silo.Launch());
    EXPECT_EQ(scene().EntityCount(), entities) << "the idle drone flies again, no new copy";
    EXPECT_TRUE(shot->entity().activeSelf());
    EXPECT_FLOAT_EQ(health.health, full);
    // No frame has run since the launch, so the position is exactly the silo's.
    EXPECT_EQ(shot->entity().position().x, 0) << "from the silo";
    // Two first launches and one reuse make three; the refused launch is not counted.
    EXPECT_EQ(silo.launched(), 3);
}

// With a spacing of 0.5 s the launches fall at 0, 0.5 and 1 s, and the checks come just after
// them, at 0.55 and 1.05 s.
TEST_F(MardukPartsTest, ABurstLaunchesItsDronesSpacedInTime) {
    DroneSilo& silo = Silo({0, 0, 0});
    silo.Burst(3, 0.5f);
    EXPECT_EQ(silo.launched(), 1) << "the first at once";
    RunFor(0.55);
    EXPECT_EQ(silo.launched(), 2);
    RunFor(0.5);
    EXPECT_EQ(silo.launched(), 3);
    silo.Recall();
    EXPECT_EQ(silo.flying(), 0);
}

class LaserSiloTest : public MardukPartsTest, public testing::WithParamInterface<float> {};

// The shot is ordered with a delay of 0.5 s. Nothing shows at 0.45 s, the glow is on at 0.55 s,
// and at 1.55 s the one-second warning is over and the beam is on until about 5.5 s.
TEST_P(LaserSiloTest, WarnsThenFiresForItsTimeSweepingWithinItsAngle) {
    const float sweep = GetParam();
    host::Entity& mount = scene().CreateEntity("Cannon");
    host::Entity& muzzle = scene().CreateEntity("Muzzle", &mount);
    auto& turret = muzzle.Add<LaserTurretControl>();
    host::Entity& glow = scene().CreateEntity("Glow", &muzzle);
    glow.SetActive(false);
    auto& silo = scene().CreateEntity("Laser Silo").Add<LaserSilo>();
    silo.cannon = &turret;
    silo.mount = &mount;
    silo.chargeGlow = &glow;
    silo.sweepAngle = sweep;
    // One sweep period is as long as the beam lasts, so the mount has time to reach the full
    // angle.
    silo.sweepPeriod = 4;

    silo.Fire(0.5f);
    RunFor(0.45);
    EXPECT_FALSE(silo.charging());
    EXPECT_FALSE(glow.activeSelf());
    RunFor(0.1);
    EXPECT_TRUE(silo.charging());
    EXPECT_TRUE(glow.activeSelf()) << "the warning";
    EXPECT_FALSE(turret.startLaser);
    RunFor(1.0);
    EXPECT_TRUE(turret.startLaser);
    EXPECT_FALSE(glow.activeSelf());
    float widest = 0;
    // The limit on the clock ends the loop if the beam stays on, so the time check below fails and
    // the test does not hang.
    while (turret.startLaser && engine.clock().time < 10) {
        widest = std::max(widest, std::abs(mount.localRotation));
        Frames(1);
    }
    EXPECT_NEAR(engine.clock().time, 0.5 + 1 + 4, 0.05) << "fires for fireTime";
    EXPECT_LE(widest, sweep + 1e-3f);
    // The angle is read once a frame and may miss the exact peak, so 29.4 of 30 degrees is enough.
    // With a sweep of 0 the two bounds together demand a still mount.
    EXPECT_GE(widest, sweep * 0.98f) << "reaches the ends of its sweep";
    EXPECT_EQ(mount.localRotation, 0) << "straight again";
}

INSTANTIATE_TEST_SUITE_P(Sweep, LaserSiloTest, testing::Values(0.0f, 30.0f));

TEST_F(MardukPartsTest, StoppingALaserSiloDropsItsShot) {
    host::Entity& mount = scene().CreateEntity("Cannon");
    auto& turret = mount.Add<LaserTurretControl>();
    auto& silo = scene().CreateEntity("Laser Silo").Add<LaserSilo>();
    silo.cannon = &turret;
    silo.sweepAngle = 20;
    silo.Fire(0);
    // Without a delay the warning takes the first second, so at 2 s the beam is in the middle of
    // its shot.
    RunFor(2);
    ASSERT_TRUE(silo.firing());
    silo.Stop();
    EXPECT_FALSE(turret.startLaser);
    EXPECT_EQ(mount.localRotation, 0);
    // Runs past the time at which the stopped shot would have ended by itself.
    RunFor(5);
    EXPECT_FALSE(turret.startLaser) << "nothing fires later";
}

}  // namespace
}  // namespace marduk_parts_test
