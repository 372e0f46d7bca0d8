#include "content/PlayerShip.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/AudioSources.hpp"
#include "content/Effects.hpp"
#include "content/PlayerAmmo.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/BlastersController.hpp"
#include "player/Controls.hpp"
#include "player/DefendersController.hpp"
#include "player/Defender.hpp"
#include "player/Drone.hpp"
#include "player/DronesController.hpp"
#include "player/Fireblast.hpp"
#include "combat/Health.hpp"
#include "combat/Grazing.hpp"
#include "combat/HurtCore.hpp"
#include "combat/HurtCoreDisplay.hpp"
#include "player/PlasmaSpiral.hpp"
#include "player/PlayerParts.hpp"
#include "player/TurretControl.hpp"
#include "presentation/HitRumble.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

using Controller = host::AnimatorController;

// Gun mounts in ship-local units, in the order the blasters come into use: under the nose, on
// the wing, on the back, then the two rear mounts.
constexpr std::array<host::Vec2, 5> kGunMounts = {{{0.42f, -0.10f}, {0.02f, -0.16f}, {-0.10f, 0.17f},
                                                   {-0.25f, -0.22f}, {-0.25f, 0.22f}}};
// Ship sorting orders inside SHIPS: exhaust behind the hull, guns over it.
constexpr int kGlowOrder = 0, kHullOrder = 1, kGunOrder = 2;

/// A sprite in the SHIPS sorting layer.
void ShipSprite(host::Entity& e, std::string_view name, host::Vec2 size, int order) {
    auto& sprite = e.Add<host::SpriteRenderer>();
    sprite.SetSprite(name);
    sprite.size = size;
    sprite.SetSortingLayer(k::SortingLayers::SHIPS);
    sprite.sortingOrder = order;
}

// Fly is the sole state and has no transitions, so the value of Speed does not change what is
// shown.
std::shared_ptr<const Controller> ShipAnimation() {
    auto c = std::make_shared<Controller>();
    c->name = "Player Ship";
    c->parameters = {{"Speed", Controller::ParameterType::Float}};  // vertical speed, from Controls
    c->states = {{.name = "Fly", .loop = true, .frames = {"player_ship"}}};
    return c;
}

// A Shooting trigger moves Idle to Fire. Fire also lists itself as a target, so a shot that comes
// before it has run out starts it again instead of waiting for Idle. Without another trigger it
// falls back to Idle at its exit time. Both states show the same frame.
std::shared_ptr<const Controller> GunAnimation() {
    auto c = std::make_shared<Controller>();
    c->name = "Player Gun";
    c->parameters = {{"Shooting", Controller::ParameterType::Trigger}};
    c->states = {
        {.name = "Idle", .loop = true, .frames = {"player_gun"},
         .transitions = {{.to = "Fire", .conditions = {Controller::Trigger("Shooting")}}}},
        {.name = "Fire", .duration = 0.08f, .frames = {"player_gun"},
         .transitions = {{.to = "Fire", .conditions = {Controller::Trigger("Shooting")}}, {.to = "Idle", .exitTime = 1}}},
    };
    return c;
}

host::Entity& Gun(host::Entity& ship, int index, host::Vec2 mount, const std::shared_ptr<const Controller>& animation) {
    host::Entity& gun = ship.scene().CreateEntity("Gun " + std::to_string(index + 1), &ship);
    gun.layer = k::Layers::PLAYER;
    gun.localPosition = {mount.x, mount.y, 0};
    ShipSprite(gun, "player_gun", {0.28f, 0.10f}, kGunOrder);
    gun.Add<host::Animator>(animation);
    SoundEffectSource(gun, "sfx_player_shot");

    host::Entity& muzzle = ship.scene().CreateEntity("Muzzle", &gun);
    muzzle.localPosition = {0.14f, 0, 0};

    auto& turret = gun.Add<TurretControl>();
    turret.shootingPoint = &muzzle;
    turret.Ammo = std::string(content::kPlayerBullet);
    turret.Overdrive_Ammo = std::string(content::kPlayerBulletOverdrive);
    return gun;
}

// The defender count is tied to the quarter-turn step in DefenderShip: four steps make a full
// circle. A fifth defender would start on top of the first unless that angle changed too.
constexpr int kDefenders = 4, kDrones = 5;
constexpr float kDefenderOrbit = 0.9f;  // outside the hull, which is 1.2 long

/// The hurt core under the canopy, with its dot drawn over the bullets (as the player's option
/// says: always, near bullets, or never).
void Core(host::Entity& ship) {
    host::Entity& core = ship.scene().CreateEntity("Hurt Core", &ship);
    core.tag = std::string(k::Tags::PLAYER_CORE);
    core.layer = k::Layers::PLAYER;
    core.localPosition = {HurtCore::kOffset.x, HurtCore::kOffset.y, 0};
    core.Add<host::CircleCollider2D>().radius = HurtCore::kRadius;
    core.Add<HurtCore>();
    auto& dot = core.Add<host::SpriteRenderer>();
    dot.SetSprite("player_core");
    dot.size = {HurtCore::kRadius * 8 / 3, HurtCore::kRadius * 8 / 3};  // the solid dot is the collider
    dot.SetSortingLayer(k::SortingLayers::AMMO);
    dot.sortingOrder = 10;  // in front of every bullet kind
    core.Add<HurtCoreDisplay>();  // after the dot it shows or hides

    host::Entity& ring = ship.scene().CreateEntity("Graze Ring", &ship);
    ring.layer = k::Layers::GRAZE;
    ring.localPosition = core.localPosition;
    ring.Add<host::CircleCollider2D>().radius = Grazing::kRadius;
    ring.Add<Grazing>().spark = std::string(content::kGrazeSpark);
}

host::Entity& DefenderShip(host::Entity& ship, int index) {
    host::Entity& e = ship.scene().CreateEntity("Defender " + std::to_string(index + 1), &ship);
    e.tag = std::string(k::Tags::DEFENDER);
    e.layer = k::Layers::PLAYER;
    // Index 0 starts ahead of the ship at (0.9, 0), index 1 above it at about (0, 0.9), and so on
    // round the circle. Defender gets the same radius below, so the starting place already lies on
    // its orbit.
    const float angle = 1.5707964f * static_cast<float>(index);  // a quarter turn apart
    e.localPosition = {kDefenderOrbit * std::cos(angle), kDefenderOrbit * std::sin(angle), 0};
    ShipSprite(e, "player_defender", {0.32f, 0.32f}, kGunOrder);
    // Slightly smaller than the 0.32 sprite, which leaves a rim of 0.03 on each side that does not
    // collide.
    e.Add<host::BoxCollider2D>().size = {0.26f, 0.26f};
    auto& health = e.Add<Health>();
    health.health = 5;
    health.effectOnDeath = std::string(content::kExplosion);
    e.Add<Defender>().orbitRadius = kDefenderOrbit;
    e.SetActive(false);
    return e;
}

host::Entity& DroneShip(host::Entity& ship, int index, host::Entity& followed) {
    host::Entity& e = ship.scene().CreateEntity("Drone " + std::to_string(index + 1), &ship);
    e.layer = k::Layers::PLAYER;
    e.localPosition = {-1.2f - 0.3f * static_cast<float>(index), 0, 0};
    ShipSprite(e, "player_drone", {0.40f, 0.24f}, kHullOrder);
    host::Entity& muzzle = ship.scene().CreateEntity("Muzzle", &e);
    muzzle.localPosition = {0.2f, 0, 0};
    auto& gun = e.Add<TurretControl>();
    gun.shootingPoint = &muzzle;
    gun.Ammo = std::string(content::kPlayerBullet);
    gun.Overdrive_Ammo = std::string(content::kPlayerBulletOverdrive);
    gun.RoF = 1;
    gun.startDelay = 0.1f * static_cast<float>(index);  // the line fires in a ripple
    e.Add<Drone>().objectToOrbit = &followed;
    e.SetActive(false);
    return e;
}

}  // namespace

void RegisterPlayerShip(host::Engine& engine) {
    auto shipAnimation = ShipAnimation();
    auto gunAnimation = GunAnimation();
    engine.templates().Register(std::string(content::kPlayerShip), [shipAnimation, gunAnimation](host::Entity& ship) {
        ship.tag = std::string(k::Tags::PLAYER);
        ship.layer = k::Layers::PLAYER;

        ShipSprite(ship, "player_ship", {1.2f, 0.6f}, kHullOrder);
        ship.Add<host::Rigidbody2D>().isKinematic = true;  // steered by its transform
        // The hull's box meets hulls, asteroids, coins and pick-ups; enemy fire meets the core.
        ship.Add<host::BoxCollider2D>().size = {1.0f, 0.4f};
        Core(ship);
        ship.Add<host::Animator>(shipAnimation);

        auto& health = ship.Add<Health>();
        health.isInvulnerable = true;  // until the run announces `waves`
        health.effectOnDeath = std::string(content::kShipExplosion);
        ship.Add<Controls>();
        ship.Add<PlayerParts>();
        ship.Add<HitRumble>();  // vibrates on hits, when the switch is on

        host::Entity& glow = ship.scene().CreateEntity("Engine Glow", &ship);
        glow.localPosition = {-0.85f, -0.01f, 0};
        ShipSprite(glow, "player_engine_glow", {0.64f, 0.32f}, kGlowOrder);

        // The power-up volleys leave from the nose.
        host::Entity& volleys = ship.scene().CreateEntity("Power-ups", &ship);
        volleys.localPosition = {0.5f, 0, 0};
        volleys.Add<PlasmaSpiral>();
        volleys.Add<Fireblast>();

        // Escorts, off until their upgrade levels switch them on: defenders circle the ship, and
        // a line of drones trails an anchor behind it, each drone following the one before.
        auto& defenders = ship.Add<DefendersController>();
        for (int i = 0; i < kDefenders; ++i) defenders.defenders.push_back(&DefenderShip(ship, i));
        host::Entity& anchor = ship.scene().CreateEntity("Drone Anchor", &ship);
        anchor.localPosition = {-0.9f, 0, 0};
        auto& drones = ship.Add<DronesController>();
        host::Entity* followed = &anchor;
        for (int i = 0; i < kDrones; ++i) {
            followed = &DroneShip(ship, i, *followed);
            drones.drones.push_back(followed);
        }

        auto& blasters = ship.Add<BlastersController>();
        for (int i = 0; i < static_cast<int>(kGunMounts.size()); ++i)
            blasters.blasters.push_back(&Gun(ship, i, kGunMounts[static_cast<std::size_t>(i)], gunAnimation));
    });
}
