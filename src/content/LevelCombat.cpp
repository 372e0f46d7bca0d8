#include "content/LevelScene.hpp"

#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "content/EnemyBullets.hpp"
#include "content/EnemyShips.hpp"
#include "content/PlayerAmmo.hpp"
#include "content/Pickups.hpp"
#include "content/PlayerShip.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"
#include "enemies/BossBulletSparks.hpp"
#include "level/Drop.hpp"
#include "combat/Pools.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "player/PowerUpVolley.hpp"
#include "presentation/PerlinShake.hpp"

#include <algorithm>
#include <string>

namespace {
// Where the ship's centre starts at the least from the view's left edge: the whole ship in view.
constexpr float kShipFromLeftEdge = 1.5f;
}  // namespace

void BuildShipArena(host::Scene& scene) {
    // Bullets take the physics world's bullet path and never test each other.
    auto& physics = scene.System<host::PhysicsWorld>();
    physics.SetBulletLayer(k::Layers::AMMO, true);
    physics.SetLayerCollision(k::Layers::AMMO, k::Layers::AMMO, false);
    for (int other = 0; other < host::PhysicsWorld::kLayerCount; ++other)
        physics.SetLayerCollision(k::Layers::GRAZE, other, other == k::Layers::AMMO);
    // Records for the routines of a crowded moment (a burst of coins at a kill, attacks), so
    // that a new peak of them allocates none.
    scene.routines().Reserve(content::kLevelRoutines);

    // The enemy bullet bank, before the pools: they make copies of each entry's template.
    scene.System<host::PatternManager>().SetBulletBank(EnemyBulletBank());

    host::Entity& pools = scene.CreateEntity("Pools");
    pools.tag = std::string(k::Tags::POOLS);
    auto& p = pools.Add<Pools>();
    p.prefabsToPool = {{std::string(content::kPlayerBullet), 40},
                       {std::string(content::kPlayerBulletOverdrive), 40},
                       {std::string(kFireblastAmmo), 100},  // two spiral pairs and a ring in flight
                       {std::string(content::kHitSpark), 20},
                       {std::string(content::kExplosion), 8},
                       {std::string(content::kExplosionMedium), 4},
                       {std::string(content::kShipExplosion), 4},
                       {std::string(content::kBossExplosion), 1},
                       {std::string(content::kBuildUp), 16},
                       {std::string(content::kShamashDebris), content::kShamashDebrisPool},
                       {std::string(content::kCoin), content::kCoinPoolSize},
                       {std::string(content::kScoreSpark), content::kScoreSparkPool},
                       {std::string(content::kGrazeSpark), 8}};
    for (std::size_t i = 0; i < content::kBulletBank.size(); ++i)
        p.bulletPools.push_back({std::string(content::kBulletBank[i]), content::kBulletPoolSizes[i]});
    p.physicsBoxes = content::kLevelBodies;
    // A boss's death turns its bullets in flight into score sparks.
    pools.Add<BossBulletSparks>().effect = std::string(content::kScoreSpark);

    // The camera shows 10 world units of height. It rides on a rig that stays put while the
    // camera shakes.
    host::Entity& rig = scene.CreateEntity("Camera Rig");
    rig.localPosition = {0, 0, -10};
    host::Entity& camera = scene.CreateEntity("Main Camera", &rig);
    camera.tag = std::string(k::Tags::MAIN_CAMERA);
    camera.Add<host::Camera>().orthographicSize = 5;
    camera.Add<PerlinShake>();

    // The ship starts 6 units left of the centre, or nearer on a narrow screen (4:3 shows only
    // 6.7 units each side), so that it starts whole in view.
    const float viewLeft = camera.Get<host::Camera>()->ViewportToWorldPoint({0, 0.5f, 0}).x;
    scene.Instantiate(content::kPlayerShip, {std::max(-6.0f, viewLeft + kShipFromLeftEdge), 0, 0});

    // Kills by the player leave coins and now and then a power-up.
    auto& drop = scene.CreateEntity("Drop").Add<Drop>();
    drop.coin = std::string(content::kCoin);
    for (std::string_view bonus : content::kPowerUps) drop.bonuses.emplace_back(bonus);
}

void BuildLevelCombat(host::Scene& scene) {
    BuildShipArena(scene);
    BuildEnemySpawner(scene);
}
