// The laser turret's beam (growth, pieces, restart) and the damage of its piece by tag.
#include "support/CombatFixture.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "combat/Health.hpp"
#include "combat/HurtCore.hpp"
#include "combat/LaserControl.hpp"
#include "combat/LaserTurretControl.hpp"

namespace combat_test {
using testing_support::CombatFixture;
namespace {

// Mounts a turret on a ship at (4, 1) and checks the beam's geometry, its restart and the damage a
// beam piece deals. The constructor registers empty templates for the three pieces before a frame
// runs; a beam test then sets startLaser and runs frames before it reads the pieces. The damage
// test leaves the turret alone and passes chosen colliders straight to a LaserControl's trigger
// handler.
class LaserTurretTest : public CombatFixture {
protected:
    LaserTurretTest() {
        for (const char* piece : {"Start", "Body", "End"}) engine.templates().Register(piece, [](host::Entity&) {});
        host::Entity& ship = scene().CreateEntity("Ship");
        ship.SetPosition({4, 1, 0});
        host::Entity& mount = scene().CreateEntity("Turret", &ship);
        turret = &mount.Add<LaserTurretControl>();
        turret->laserStart = "Start";
        turret->laserMiddle = "Body";
        turret->laserEnd = "End";
        Frames(1);
    }
    LaserTurretControl* turret;
};

TEST_F(LaserTurretTest, TheFirstFrameShowsABeamOfLength1Point1PlusGrowth) {
    turret->startLaser = true;
    Frames(1);
    // The beam starts at 1.1 units and gains 10 a second, with the first frame's growth already
    // counted.
    const float L = 1.1f + 10 * kFrame;
    EXPECT_NEAR(turret->length(), L, 1e-5);
    host::Entity* body = turret->middlePiece();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(turret->startPiece(), nullptr);
    ASSERT_NE(turret->endPiece(), nullptr);
    EXPECT_EQ(body->parent(), &turret->entity());
    // The beam runs left from x = 4, so the body's scale is negative and its centre lies halfway
    // along: a length of 1.2 would put the body at 3.4 and the end piece at 2.8.
    EXPECT_NEAR(body->localScale.x, -L, 1e-5);
    EXPECT_NEAR(body->position().x, 4 - L / 2, 1e-5);
    EXPECT_NEAR(turret->endPiece()->position().x, 4 - L, 1e-5);
    EXPECT_NEAR(turret->startPiece()->position().x, 4, 1e-5);
    RunFor(2);
    EXPECT_NEAR(turret->length(), 21.1f + 10 * kFrame, 0.2);  // no upper bound
}

TEST_F(LaserTurretTest, SwitchingOffAndOnRestartsWithNewPieces) {
    turret->startLaser = true;
    RunFor(1);
    // A ref reads as null once its entity is destroyed, which a raw pointer could not show.
    host::EntityRef oldBody = turret->middlePiece()->ref();
    turret->startLaser = false;
    Frames(1);
    EXPECT_EQ(turret->middlePiece(), nullptr);
    EXPECT_EQ(turret->endPiece(), nullptr);
    EXPECT_EQ(oldBody.Get(), nullptr);  // destroyed at the end of that frame
    turret->startLaser = true;
    Frames(1);
    ASSERT_NE(turret->middlePiece(), nullptr);
    // Growth starts over: a beam that kept its old length would be past 11.1 after the second it
    // was on.
    EXPECT_NEAR(turret->length(), 1.1f + 10 * kFrame, 1e-5);
}

TEST_F(LaserTurretTest, TheBeamHurtsThePlayerAtItsCoreOnlyFromAnEnemyAmmoPieceAndSparesObstacles) {
    auto target = [this](const char* name, const char* tag) -> Health& {
        host::Entity& e = scene().CreateEntity(name);
        e.tag = tag;
        e.Add<host::BoxCollider2D>();
        Health& h = e.Add<Health>();
        h.health = 5;
        return h;
    };
    Health& player = target("Player Ship", "Player");
    host::Entity& core = scene().CreateEntity("Hurt Core", &player.entity());
    core.tag = "PlayerCore";
    core.Add<host::BoxCollider2D>();
    core.Add<HurtCore>();
    Health& rock = target("Rock", "Obstacle");
    host::Entity& piece = scene().CreateEntity("Beam");
    auto& laser = piece.Add<LaserControl>();
    Frames(1);
    player.health = rock.health = 5;  // whatever the profile gave the player

    laser.OnTriggerStay(*core.Get<host::Collider>());
    EXPECT_EQ(player.health, 5);  // untagged beam
    piece.tag = "Enemy_Ammo";
    laser.OnTriggerStay(*player.entity().Get<host::Collider>());
    EXPECT_EQ(player.health, 5) << "the hull alone is not hurt by fire";
    // The core has no Health of its own; the point comes off its parent ship, 5 to 4.
    laser.OnTriggerStay(*core.Get<host::Collider>());
    EXPECT_EQ(player.health, 4);
    laser.OnTriggerStay(*rock.entity().Get<host::Collider>());
    EXPECT_EQ(rock.health, 5);
}

}  // namespace
}  // namespace combat_test
