#pragma once
// "Scene - Test", the level scene, built in parts: the run's control entities, the combat
// (pools, ship, camera, the enemy spawner), the interface (intro, outro, pause) and the control prompt.
#include <cstddef>

namespace host {
class Scene;
}

namespace content {
/// More entities with colliders than a 600 s level at difficulty 1 has switched on at once
/// (ships, formations, rocks, the boss's parts, the ship and the pooled copies).
inline constexpr std::size_t kLevelBodies = 256;
/// More frame routines than such a level runs at once (coin bursts, attacks, effects).
inline constexpr std::size_t kLevelRoutines = 128;
}  // namespace content

void BuildLevelScene(host::Scene& scene);
/// Pools, the player's ship, the main camera and what the ship fights.
void BuildLevelCombat(host::Scene& scene);
/// The ground of every fight (the level's and the pattern lab's): the bullet physics, the
/// pools, the main camera and the player's ship.
void BuildShipArena(host::Scene& scene);
/// The enemy spawner with its ship templates, formations and bosses.
void BuildEnemySpawner(host::Scene& scene);
/// The intro's title and bars, the outro, the pause button and menu.
void BuildLevelInterface(host::Scene& scene, bool outro = true);
/// The first control choice, on a canvas of its own over the interface.
void BuildControlPrompt(host::Scene& scene);
