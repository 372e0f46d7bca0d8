#pragma once
// The formations of the enemy spawner, by class: lines, Vs, columns, staggered pairs and sweeps
// that enter high or low. Each becomes an entity with an EnemyPattern in the level scene.
#include "enemies/Enemy.hpp"
#include "platform/math/Vec.hpp"

#include <span>
#include <string_view>
#include <vector>

class EnemySpawner;
namespace host {
class Scene;
}

namespace content {

/// One row of the formation table.
struct FormationSpec {
    std::string_view name;             // the formation entity's name (the spawner's memory)
    Enemy::Types type;                 // Fighter, Frigate or Cruiser
    float spawnDelay;                  // seconds between two ships
    float y;                           // the formation's world height
    std::vector<host::Vec2> anchors;   // one ship per point, world units from the start point
};

std::span<const FormationSpec> Formations();

}  // namespace content

/// One formation entity per row (under "Formations"), each added to the spawner's array of its class.
void BuildFormations(host::Scene& scene, EnemySpawner& spawner);
