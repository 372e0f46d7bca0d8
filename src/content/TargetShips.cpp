/*
 * Registers one template under kTargetShip, whose builder gives an entity its tag, layer, sprite,
 * collider, health and score.
 */
#include "content/TargetShips.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "enemies/Score.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "player/Health.hpp"

#include <string>

void RegisterTargetShips(host::Engine& engine) {
    // The builder captures nothing, so it can be stored and run after this call returns.
    engine.templates().Register(std::string(content::kTargetShip), [](host::Entity& ship) {
        ship.tag = std::string(k::Tags::ENEMY);
        ship.layer = k::Layers::ENEMY;
        auto& sprite = ship.Add<host::SpriteRenderer>();
        sprite.SetSprite("enemy_fighter");
        sprite.size = {1.0f, 0.6f};
        sprite.SetSortingLayer(k::SortingLayers::SHIPS);
        // Smaller than the sprite: a shot can cross the outer 0.05 units at each end, or 0.075
        // above and below, without a hit.
        ship.Add<host::BoxCollider2D>().size = {0.9f, 0.45f};
        auto& health = ship.Add<Health>();
        health.health = 2;  // 2.2 on a new profile: three bolts
        health.effectOnDeath = std::string(content::kExplosion);
        ship.Add<Score>().score = 100;
    });
}
