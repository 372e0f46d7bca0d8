// Marduk's sectors (a plate with its own health carrying a drone silo, a laser silo with its
// cannon and two turrets), the wrecks that replace them, and the shuttered core with its cannon.
#include "bosses/DroneSilo.hpp"
#include "bosses/LaserSilo.hpp"
#include "bosses/MardukFight.hpp"
#include "bosses/MardukSector.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/EnemyShips.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Marduk/MardukTemplate.hpp"
#include "combat/Score.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"
#include "combat/LaserTurretControl.hpp"

#include <string>

namespace {

constexpr host::Vec2 kPlateSize = {2.3f, 2.8f};
// Inset by 0.15 on every side of the plate's art. With the sectors 3 units apart, 0.5 stays open
// between neighbouring colliders.
constexpr host::Vec2 kPlateCollider = {2.0f, 2.5f};

// Adds a child at a local position. A null `sprite` gives a bare mounting point without a
// renderer, and `size` and `order` are then ignored. Tag and layer are not set, so a part that has
// to count as an enemy must set them itself, as the plate does.
host::Entity& Part(host::Entity& parent, std::string name, host::Vec2 at, const char* sprite, host::Vec2 size,
                   int order) {
    host::Entity& e = parent.scene().CreateEntity(std::move(name), &parent);
    e.localPosition = {at.x, at.y, 0};
    if (sprite) boss_parts::Art(e, sprite, size, order);
    return e;
}

}  // namespace

// Builds the plate on the root and hangs every weapon under it, so they move and are switched off
// with the plate. `x` and `spec.y` are local to the root; the other positions in the spec are
// local to the plate.
host::Entity& marduk_parts::BuildSector(host::Entity& root, const SectorSpec& spec, float x) {
    host::Entity& plate = Part(root, std::string(spec.name), {x, spec.y}, "enemy_marduk_sector", kPlateSize, 2);
    plate.tag = std::string(k::Tags::ENEMY);
    plate.layer = k::Layers::ENEMY;
    plate.Add<host::BoxCollider2D>().size = kPlateCollider;
    auto& health = plate.Add<Health>();
    health.isInvulnerable = true;  // until the combat starts
    // A base value that grows with the difficulty: 12 becomes 108 at difficulty 0.8, the same
    // factor of nine that takes the whole fortress from 52 to 468.
    health.health = spec.health;
    health.effectOnDeath = std::string(content::kShipExplosion);
    plate.Add<Score>().score = 3000;
    auto& sector = plate.Add<MardukSector>();

    host::Entity& drones = Part(plate, "Drone_Silo", spec.droneSilo, "enemy_marduk_drone_silo", {0.9f, 0.6f}, 3);
    auto& silo = drones.Add<DroneSilo>();
    silo.drone = std::string(content::kMardukDrone);
    silo.maxDrones = 6;
    sector.droneSilo = &drones;

    // The cannon turns about its rear mount; the beam grows from the muzzle at its left end.
    host::Entity& cannon = Part(plate, "Laser_Cannon", spec.cannon, nullptr, {}, 0);
    // The barrel spans x -1.1 to 0.1 around the mount, so the muzzle at -1.05 lies just inside its
    // left end. Both are children of the cannon and swing with it.
    Part(cannon, "Barrel", {-0.5f, 0}, "enemy_marduk_cannon", {1.2f, 0.44f}, 4);
    host::Entity& muzzle = Part(cannon, "Muzzle", {-1.05f, 0}, nullptr, {}, 0);
    auto& turret = muzzle.Add<LaserTurretControl>();
    turret.laserStart = std::string(content::kLaserStart);
    turret.laserMiddle = std::string(content::kLaserBody);
    turret.laserEnd = std::string(content::kLaserEnd);
    host::Entity& glow = Part(muzzle, "Charge", {}, "fx_build_up", {0.9f, 0.9f}, 6);
    glow.SetActive(false);
    sector.laserCannon = &cannon;

    host::Entity& laser = Part(plate, "Laser_Silo", spec.laserSilo, "enemy_marduk_laser_silo", {0.8f, 0.8f}, 3);
    auto& laserSilo = laser.Add<LaserSilo>();
    laserSilo.cannon = &turret;
    // The silo turns the mount, not the muzzle, so that barrel, beam and glow keep in line.
    laserSilo.mount = &cannon;
    laserSilo.chargeGlow = &glow;
    laserSilo.chargeTime = 1;
    // With the charge this makes 5 seconds for a shot, which has to fit into the 9 seconds of the
    // Lasers phase in MardukTemplate.cpp.
    laserSilo.fireTime = 4;
    sector.laserSilo = &laser;

    for (int i = 0; i < 2; ++i) {
        host::Entity& t = Part(plate, "Turret_" + std::to_string(i + 1), spec.turrets[i], "enemy_marduk_turret", {0.7f, 0.5f}, 4);
        t.Add<host::PatternEmitter>().document = "patterns/Marduk_Turret";
        // Kept in the order of the spec, upper turret first; the stages set how many of a sector's
        // turrets fire.
        sector.turrets.push_back(&t);
    }
    return plate;
}

// A child of the root and not of the sector, so it can be shown once the sector is gone. It has
// the plate's place and size but no collider, so it does not stop shots on their way to the core.
host::Entity& marduk_parts::BuildWreck(host::Entity& root, const SectorSpec& spec, float x) {
    host::Entity& wreck = Part(root, std::string(spec.name) + "_Wreck", {x, spec.y}, "enemy_marduk_sector_wreck",
                               kPlateSize, 1);
    wreck.SetActive(false);
    return wreck;
}

// Needs `fight` to be on the root already. The core gets no collider here: its hits land on the
// circle that BuildMarduk puts on the root, so `at` must equal that circle's offset.
void marduk_parts::BuildCore(host::Entity& root, MardukFight& fight, host::Vec2 at) {
    host::Entity& core = Part(root, "Core", at, "enemy_marduk_core", {1.4f, 1.4f}, 1);
    // Slightly larger than the core and one order above it, so that it covers the core completely
    // while shown.
    host::Entity& shutter = Part(core, "Shutter", {}, "enemy_marduk_shutter", {1.5f, 1.5f}, 2);
    fight.coreShutter = &shutter;
    host::Entity& cannon = Part(core, "Core_Cannon", {-0.35f, 0}, nullptr, {}, 0);
    auto& emitter = cannon.Add<host::PatternEmitter>();
    emitter.document = "patterns/Marduk_Core";
    fight.coreCannon = &emitter;
}
