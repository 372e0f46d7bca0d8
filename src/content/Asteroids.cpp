#include "content/Asteroids.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "enemies/LevelArea.hpp"
#include "enemies/Obstacle.hpp"
#include "combat/Score.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

#include <string>
#include <vector>

namespace {

struct AsteroidSpec {
    std::string_view name;
    std::string_view sprite;  // assets/sprites/<sprite>.svg
    host::Vec2 size;          // world units at scale 1
    float radius;             // the collider, a little inside the outline
    float health;
    int score;
    float mass;               // the push of 50 to 99 gives it 0.02 x push / mass units per second
    float spin;               // degrees per second
    std::string_view deathEffect;
};

// name, sprite, size, radius, health, score, mass, spin, death effect
const AsteroidSpec kAsteroids[] = {
    {content::kAsteroidLarge, "asteroid_large", {1.6f, 1.5f}, 0.68f, 8, 60, 1.4f, 14, content::kExplosionMedium},
    {content::kAsteroidMedium, "asteroid_medium", {1.2f, 0.9f}, 0.4f, 5, 40, 1.2f, -22, content::kExplosionMedium},
    {content::kAsteroidSmall, "asteroid_small", {0.8f, 0.76f}, 0.34f, 3, 20, 1.0f, -32, content::kExplosion},
};

struct AreaSpec {
    float y;                                // where it sits (asteroids take their own height)
    std::vector<std::string_view> asteroids;
    float minScale, maxScale;               // asteroids are scaled 10 x minScale to 10 x maxScale
    float spawnRate;                        // seconds between two asteroids
};

// Three areas beyond the right edge (the widest screen, 21:9, ends at x 11.7).
constexpr float kAreaX = 14;
const AreaSpec kAreas[] = {
    {2, {content::kAsteroidLarge, content::kAsteroidMedium, content::kAsteroidSmall}, 0.07f, 0.12f, 3.0f},
    {0, {content::kAsteroidLarge, content::kAsteroidMedium}, 0.06f, 0.1f, 4.5f},
    {-2, {content::kAsteroidSmall}, 0.08f, 0.13f, 2.2f},
};

// The level area: it covers the widest view (23.3 x 10) with a margin for the largest asteroid
// and the areas beyond the right edge; it drifts 4 units right over the first 50 s, so its left
// edge stays beyond the view's (-11.7) by more than an asteroid.
constexpr host::Vec2 kLevelAreaSize{36, 16};
constexpr float kLevelWidth = 4;
constexpr float kLevelHeight = 0;
constexpr float kLevelTime = 50;

void BuildAsteroid(host::Entity& root, const AsteroidSpec& spec) {
    root.tag = std::string(k::Tags::OBSTACLE);
    root.layer = k::Layers::OBSTACLES;
    auto& sprite = root.Add<host::SpriteRenderer>();
    sprite.SetSprite(std::string(spec.sprite));
    sprite.size = spec.size;
    sprite.SetSortingLayer(k::SortingLayers::OBSTACLES);
    root.Add<host::Rigidbody2D>().mass = spec.mass;
    root.Add<host::CircleCollider2D>().radius = spec.radius;
    auto& health = root.Add<Health>();
    health.health = spec.health;
    health.effectOnDeath = std::string(spec.deathEffect);
    root.Add<Score>().score = spec.score;
    auto& obstacle = root.Add<Obstacle>();
    obstacle.rotation = true;
    obstacle.rotationSpeed = spec.spin;
}

}  // namespace

void RegisterAsteroids(host::Engine& engine) {
    for (const AsteroidSpec& spec : kAsteroids)
        engine.templates().Register(std::string(spec.name), [&spec](host::Entity& root) { BuildAsteroid(root, spec); });
}

void BuildAsteroidFields(host::Scene& scene) {
    auto& physics = scene.System<host::PhysicsWorld>();
    for (int other = 0; other < host::PhysicsWorld::kLayerCount; ++other)
        physics.SetLayerCollision(content::kLevelAreaLayer, other, other == k::Layers::OBSTACLES);

    host::Entity& area = scene.CreateEntity("Level Area");
    area.tag = std::string(k::Tags::LEVEL_AREA);
    area.layer = content::kLevelAreaLayer;
    area.Add<host::BoxCollider2D>().size = kLevelAreaSize;
    auto& level = area.Add<LevelArea>();
    level.levelHeight = kLevelHeight;
    level.levelWidth = kLevelWidth;
    level.levelTime = kLevelTime;

    int n = 0;
    for (const AreaSpec& spec : kAreas) {
        host::Entity& e = scene.CreateEntity("Asteroid Area " + std::to_string(++n));
        e.localPosition = {kAreaX, spec.y, 0};
        auto& control = e.Add<AsteroidAreaControl>();
        for (std::string_view a : spec.asteroids) control.asteroidArray.emplace_back(a);
        control.maxScale = spec.maxScale;
        control.minScale = spec.minScale;
        control.spawnRate = spec.spawnRate;
    }
}
