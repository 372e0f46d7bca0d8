// The autopilot's screen reader on lasers: a laser on an enemy's own part gives a beam and a
// lane in front of its ship, one mounted deeper (a boss's cannon on a sector) a beam only; and a
// hit from either is named after its enemy; and with room made, a crowded screen is read without
// allocating.
#include "support/CombatFixture.hpp"
#include "support/CountingAllocator.hpp"

#include "app/autopilot/ScreenReader.hpp"
#include "combat/HitCause.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "combat/LaserTurretControl.hpp"

#include <gtest/gtest.h>

namespace {

class ScreenReaderTest : public testing_support::CombatFixture {
protected:
    ScreenReaderTest() : camera(MainCamera()) {
        engine.templates().Register("Beam", [](host::Entity& e) { e.Add<host::BoxCollider2D>(); });
        ship = &scene().CreateEntity("Ship");
        ship->SetPosition({-6, 0, 0});
    }
    /// A firing laser on `parent`, `x` units right of the ship's x on its height.
    LaserTurretControl& Laser(host::Entity& parent, float x) {
        host::Entity& mount = scene().CreateEntity("Laser", &parent);
        mount.SetPosition({-6 + x, 0, 0});
        auto& laser = mount.Add<LaserTurretControl>();
        laser.laserMiddle = "Beam";
        laser.startLaser = true;
        return laser;
    }
    /// An enemy at `at`, far from the ship so its hull names nothing.
    host::Entity& Enemy(const char* name, host::Vec3 at) {
        host::Entity& e = scene().CreateEntity(name);
        e.tag = "Enemy";
        e.SetPosition(at);
        return e;
    }

    host::Camera& camera;
    host::Entity* ship = nullptr;
};

TEST_F(ScreenReaderTest, ALaserOnAPartGivesABeamAndALaneOneMountedDeeperABeamOnly) {
    Laser(Enemy("Cruiser", {6, 3, 0}), 0.5f);
    host::Entity& sector = scene().CreateEntity("Sector", &Enemy("Marduk", {6, -3, 0}));
    Laser(scene().CreateEntity("Cannon", &sector), 0.5f);
    Frames(1);
    ScreenReader reader;
    Glance glance;
    reader.Read(scene(), camera, *ship, engine.clock().time, glance);
    EXPECT_EQ(glance.beams.size(), 2u);
    EXPECT_EQ(glance.laserLanes.size(), 1u) << "a lane in front of the cruiser only";
}

TEST_F(ScreenReaderTest, AHitFromALaserAtAnyDepthIsNamedAfterItsEnemy) {
    struct Case {
        const char* name;
        int depth;  // parts between the enemy and its laser
    };
    for (const Case c : {Case{"Cruiser", 0}, Case{"Marduk", 2}}) {
        host::Entity* mount = &Enemy(c.name, {6, 0, 0});
        for (int i = 0; i < c.depth; ++i) mount = &scene().CreateEntity("Part", mount);
        LaserTurretControl& laser = Laser(*mount, 1);
        Frames(1);
        ASSERT_NE(laser.middlePiece(), nullptr);
        const HitCause cause = HitCause::Of(scene(), ship->position().xy());
        EXPECT_EQ(cause.name, std::string("laser of ") + c.name);
        // Where it stood: the beam's box, across the ship's height.
        EXPECT_LE(cause.where.min.y, 0.0f);
        EXPECT_GE(cause.where.max.y, 0.0f);
        EXPECT_GT(cause.where.size().x, 0.0f);
        scene().Destroy(*scene().FindRoot(c.name));
        Frames(1);
    }
}

TEST_F(ScreenReaderTest, WithRoomMadeACrowdedScreenIsReadWithoutAllocating) {
    constexpr std::size_t kEnemies = 100;
    for (std::size_t i = 0; i < kEnemies; ++i) Enemy("Ship", {-4.0f + 0.08f * static_cast<float>(i), 2, 0});
    Frames(1);
    ScreenReader reader;
    Glance glance;
    reader.Reserve(kEnemies);
    glance.Reserve(0, kEnemies);
    const double time = engine.clock().time;
    const std::size_t before = testing_support::AllocationCount();
    reader.Read(scene(), camera, *ship, time, glance);
    reader.Read(scene(), camera, *ship, time + 0.1, glance);  // the second read matches the first's
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_EQ(glance.bodies.size(), kEnemies);
}

}  // namespace
