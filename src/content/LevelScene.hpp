#pragma once
// "Scene - Test", the level scene, built in three parts: the run's control entities, the combat
// (pools, ship, camera, targets) and the interface (control prompt, intro, outro, pause).
namespace host {
class Scene;
}

void BuildLevelScene(host::Scene& scene);
/// Pools, the player's ship, the main camera and what the ship fights.
void BuildLevelCombat(host::Scene& scene);
/// The control prompt, the intro's title and bars, the outro, the pause button and menu.
void BuildLevelInterface(host::Scene& scene);
