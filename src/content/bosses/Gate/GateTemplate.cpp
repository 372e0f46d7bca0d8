#include "content/bosses/Gate/GateTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/BossTestScene.hpp"
#include "content/Effects.hpp"
#include "enemies/Score.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/Health.hpp"

#include <string>

namespace {

/// Armour that stops the player's shots without taking damage (tagged Enemy, no Health).
void Armour(host::Entity& root, const char* name, host::Vec3 at, host::Vec2 size) {
    host::Entity& e = root.scene().CreateEntity(name, &root);
    e.tag = std::string(k::Tags::ENEMY);
    e.layer = k::Layers::ENEMY;
    e.localPosition = at;
    e.Add<host::BoxCollider2D>().size = size;
}

void BuildDamageSpots(host::Entity& root, Boss& boss) {
    // Shown from the last to the first as the health falls by quarters.
    const host::Vec3 spots[] = {{0.3f, -0.4f, 0}, {0.6f, 2.8f, 0}, {-0.6f, -3.0f, 0}, {0.9f, 1.0f, 0}};
    int i = 0;
    for (host::Vec3 at : spots) {
        host::Entity& e = root.scene().CreateEntity("Damage_Spot_" + std::to_string(i++), &root);
        e.localPosition = at;
        auto& sprite = e.Add<host::SpriteRenderer>();
        sprite.SetSprite("enemy_gate_damage");
        sprite.size = {0.7f, 0.7f};
        sprite.SetSortingLayer(k::SortingLayers::SHIPS);
        sprite.sortingOrder = 3;
        e.SetActive(false);
        boss.damageSpots.push_back(&e);
    }
}

void BuildGate(host::Entity& root) {
    root.name = std::string(content::kGate);
    root.tag = std::string(k::Tags::ENEMY);
    root.layer = k::Layers::ENEMY;
    auto& body = root.Add<host::SpriteRenderer>();
    body.SetSprite("enemy_gate_body");
    body.size = {3.0f, 7.6f};
    body.SetSortingLayer(k::SortingLayers::SHIPS);
    // The Gate's own hits land on its core only; the shield stands in front of it.
    auto& core = root.Add<host::CircleCollider2D>();
    core.radius = 0.45f;
    core.offset = {-0.55f, 0};
    auto& health = root.Add<Health>();
    health.health = 300;  // 330 on a new profile
    health.effectOnDeath = std::string(content::kShipExplosion);
    root.Add<Score>().score = 5000;
    auto& boss = root.Add<Boss>();
    boss.unlockDifficulty = 0;
    boss.nameKey = "Boss_Gate";
    auto& gate = root.Add<Gate>();
    gate.phase = Gate::Phase::TurretFire;
    gate_parts::BuildTurrets(root, gate);
    gate_parts::BuildCoreAndReactors(root, gate);
    gate.shieldDownTime = 10;
    // Behind the turrets, the reactors and the core, so those stay open to fire.
    Armour(root, "Armour", {0.85f, 0, 0}, {1.1f, 7.2f});
    BuildDamageSpots(root, boss);
}

}  // namespace

void RegisterGate(host::Engine& engine) {
    engine.templates().Register(std::string(content::kGate), BuildGate, std::string(content::kBossKind));
}
