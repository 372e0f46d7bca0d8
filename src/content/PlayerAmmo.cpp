#include "content/PlayerAmmo.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/AudioSources.hpp"
#include "content/Effects.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "player/Ammo.hpp"
#include "player/PowerUpVolley.hpp"
#include "player/ProjectileAmmo.hpp"

#include <string>

namespace {

struct Bolt {
    std::string_view sprite;
    host::Vec2 size;
    float force;   // a one-step launch force on a body of kMass: 0.2 × force world units per second
    float damage;
    bool launches = true;  // false: the weapon that fires it gives it its push
};

constexpr float kMass = 0.1f;

void Build(host::Entity& root, const Bolt& bolt) {
    root.tag = std::string(k::Tags::PLAYER_AMMO);
    root.layer = k::Layers::AMMO;
    auto& sprite = root.Add<host::SpriteRenderer>();
    sprite.SetSprite(bolt.sprite);
    sprite.size = bolt.size;
    sprite.SetSortingLayer(k::SortingLayers::AMMO);
    auto& body = root.Add<host::Rigidbody2D>();
    body.mass = kMass;
    root.Add<host::BoxCollider2D>().size = bolt.size;
    SoundEffectSource(root);  // plays the hit sound
    auto& ammo = root.Add<Ammo>();
    ammo.ammo_Speed = bolt.force;
    ammo.ammo_Damage = bolt.damage;
    ammo.hitEffect = std::string(content::kHitSpark);
    ammo.hitSfxs = {"sfx_hit"};
    if (bolt.launches) root.Add<ProjectileAmmo>();
}

}  // namespace

void RegisterPlayerAmmo(host::Engine& engine) {
    engine.templates().Register(std::string(content::kPlayerBullet), [](host::Entity& root) {
        Build(root, {"player_bullet", {0.36f, 0.12f}, 100, 1});  // 20 units per second
    });
    engine.templates().Register(std::string(content::kPlayerBulletOverdrive), [&engine](host::Entity& root) {
        // In the colour-vision palette every shot of the player's is cool: the gold bolt turns azure.
        const bool coolPalette = PlayerOptions::Bullets(engine.Service<PrefsManager>()) == PlayerOptions::BulletStyle::ColourVision;
        Build(root, {coolPalette ? "player_bullet_overdrive_colourvision" : "player_bullet_overdrive", {0.48f, 0.20f}, 125,
                     2});  // 25 units per second
    });
    // The power-up volleys' bolt: the spiral or the blast pushes it (30: 6 units per second).
    engine.templates().Register(std::string(kFireblastAmmo), [](host::Entity& root) {
        Build(root, {"player_bullet_plasma", {0.40f, 0.24f}, 0, 2, false});
    });
}
