#include "content/EnemyBullets.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/AudioSources.hpp"
#include "content/Effects.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "player/Ammo.hpp"

#include <string>

namespace {

struct Kind {
    std::string_view name;
    std::string_view sprite;
    host::Vec2 size;      // the picture, glow included, in world units
    float radius;         // a round collider; 0 for the box below
    host::Vec2 box;       // the needle's box collider, along its flight
    float damage;
    int order;            // within the AMMO sorting layer: big bullets behind small ones
};

// Colliders sit a little inside the solid part of each picture, so a graze that only touches the
// glow is never a hit.
constexpr Kind kKinds[] = {
    {content::kBulletOrb, "enemy_bullet_orb", {0.24f, 0.24f}, 0.08f, {}, 1, 2},
    {content::kBulletPellet, "enemy_bullet_pellet", {0.16f, 0.16f}, 0.05f, {}, 1, 3},
    {content::kBulletNeedle, "enemy_bullet_needle", {0.40f, 0.14f}, 0, {0.28f, 0.05f}, 1, 1},
    {content::kBulletBall, "enemy_bullet_ball", {0.48f, 0.48f}, 0.15f, {}, 2, 0},
    {content::kBulletDiamond, "enemy_bullet_diamond", {0.28f, 0.28f}, 0.07f, {}, 1, 2},
};

void Build(host::Entity& root, const Kind& kind, PrefsManager& profile) {
    root.tag = std::string(k::Tags::ENEMY_AMMO);
    root.layer = k::Layers::AMMO;  // the level's bullet layer: the physics world's bullet path
    auto& sprite = root.Add<host::SpriteRenderer>();
    sprite.SetSprite(std::string(kind.sprite) + std::string(PlayerOptions::BulletArtSuffix(profile)));
    sprite.size = kind.size;
    sprite.SetSortingLayer(k::SortingLayers::AMMO);
    sprite.sortingOrder = kind.order;
    if (kind.radius > 0)
        root.Add<host::CircleCollider2D>().radius = kind.radius;
    else
        root.Add<host::BoxCollider2D>().size = kind.box;
    SoundEffectSource(root);  // plays the hit sound
    auto& ammo = root.Add<Ammo>();
    ammo.ammo_Damage = kind.damage;
    ammo.hitEffect = std::string(content::kHitSpark);
    ammo.hitSfxs = {"sfx_hit"};
}

}  // namespace

void RegisterEnemyBullets(host::Engine& engine) {
    for (const Kind& kind : kKinds)
        engine.templates().Register(std::string(kind.name), [&engine, &kind](host::Entity& root) { Build(root, kind, engine.Service<PrefsManager>()); });
}

std::vector<host::PatternManager::BankEntry> EnemyBulletBank() {
    std::vector<host::PatternManager::BankEntry> bank;
    for (std::string_view kind : content::kBulletBank) bank.push_back({std::string(kind), std::string(kind)});
    return bank;
}
