// The drone Marduk's silos launch: a small dart that homes on the ship and rams it.
#include "bosses/MardukDrone.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Marduk/MardukTemplate.hpp"
#include "combat/Score.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"

#include <string>

namespace {

// Fills in one drone each time the template is spawned; the homing itself is left to MardukDrone,
// which gets its settings here.
void BuildDrone(host::Entity& root) {
    root.tag = std::string(k::Tags::ENEMY);
    root.layer = k::Layers::ENEMY;
    boss_parts::Art(root, "enemy_marduk_drone", {0.7f, 0.46f}, 8);
    root.Add<host::Rigidbody2D>().isKinematic = true;
    // The circle is 0.34 across against a sprite of 0.7 by 0.46, so a brush with the edge of the
    // art is not a hit.
    root.Add<host::CircleCollider2D>().radius = 0.17f;
    auto& health = root.Add<Health>();
    health.health = 1.5f;  // 13.5 at difficulty 0.8
    health.effectOnDeath = std::string(content::kExplosion);
    root.Add<Score>().score = 50;
    auto& drone = root.Add<MardukDrone>();
    drone.speed = 3.0f;
    drone.turnRate = 90;
    drone.lifetime = 6;
    drone.effectOnExpire = std::string(content::kExplosion);
}

}  // namespace

// The name must be the one BuildSector gives each DroneSilo as its `drone`. No kind is passed, so
// the drone is not registered among the bosses.
void marduk_parts::RegisterDrone(host::Engine& engine) {
    engine.templates().Register(std::string(content::kMardukDrone), BuildDrone);
}
