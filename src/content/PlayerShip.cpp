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
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/BlastersController.hpp"
#include "player/Controls.hpp"
#include "player/Fireblast.hpp"
#include "player/Health.hpp"
#include "player/Plasma_Spiral.hpp"
#include "player/PlayerParts.hpp"
#include "player/Turret_Control.hpp"
#include "presentation/HitRumble.hpp"

#include <array>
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

std::shared_ptr<const Controller> ShipAnimation() {
    auto c = std::make_shared<Controller>();
    c->name = "Player Ship";
    c->parameters = {{"Speed", Controller::ParameterType::Float}};  // vertical speed, from Controls
    c->states = {{.name = "Fly", .loop = true, .frames = {"player_ship"}}};
    return c;
}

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
    auto& sprite = gun.Add<host::SpriteRenderer>();
    sprite.SetSprite("player_gun");
    sprite.size = {0.28f, 0.10f};
    sprite.SetSortingLayer(k::SortingLayers::SHIPS);
    sprite.sortingOrder = kGunOrder;
    gun.Add<host::Animator>(animation);
    SoundEffectSource(gun, "sfx_player_shot");

    host::Entity& muzzle = ship.scene().CreateEntity("Muzzle", &gun);
    muzzle.localPosition = {0.14f, 0, 0};

    auto& turret = gun.Add<Turret_Control>();
    turret.shootingPoint = &muzzle;
    turret.Ammo = std::string(content::kPlayerBullet);
    turret.Overdrive_Ammo = std::string(content::kPlayerBulletOverdrive);
    return gun;
}

}  // namespace

void RegisterPlayerShip(host::Engine& engine) {
    auto shipAnimation = ShipAnimation();
    auto gunAnimation = GunAnimation();
    engine.templates().Register(std::string(content::kPlayerShip), [shipAnimation, gunAnimation](host::Entity& ship) {
        ship.tag = std::string(k::Tags::PLAYER);
        ship.layer = k::Layers::PLAYER;

        auto& hull = ship.Add<host::SpriteRenderer>();
        hull.SetSprite("player_ship");
        hull.size = {1.2f, 0.6f};
        hull.SetSortingLayer(k::SortingLayers::SHIPS);
        hull.sortingOrder = kHullOrder;
        ship.Add<host::Rigidbody2D>().isKinematic = true;  // steered by its transform
        ship.Add<host::BoxCollider2D>().size = {1.0f, 0.4f};
        ship.Add<host::Animator>(shipAnimation);

        auto& health = ship.Add<Health>();
        health.isInvulnerable = true;  // until the run announces `waves`
        health.effectOnDeath = std::string(content::kShipExplosion);
        ship.Add<Controls>();
        ship.Add<PlayerParts>();
        ship.Add<HitRumble>();  // vibrates on hits, when the switch is on

        host::Entity& glow = ship.scene().CreateEntity("Engine Glow", &ship);
        glow.localPosition = {-0.85f, -0.01f, 0};
        auto& glowSprite = glow.Add<host::SpriteRenderer>();
        glowSprite.SetSprite("player_engine_glow");
        glowSprite.size = {0.64f, 0.32f};
        glowSprite.SetSortingLayer(k::SortingLayers::SHIPS);
        glowSprite.sortingOrder = kGlowOrder;

        // The power-up volleys leave from the nose.
        host::Entity& volleys = ship.scene().CreateEntity("Power-ups", &ship);
        volleys.localPosition = {0.5f, 0, 0};
        volleys.Add<Plasma_Spiral>();
        volleys.Add<Fireblast>();

        auto& blasters = ship.Add<BlastersController>();
        for (int i = 0; i < static_cast<int>(kGunMounts.size()); ++i)
            blasters.blasters.push_back(&Gun(ship, i, kGunMounts[static_cast<std::size_t>(i)], gunAnimation));
    });
}
