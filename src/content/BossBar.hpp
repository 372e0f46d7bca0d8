#pragma once
// The boss's health bar on a canvas: the name over the bar at the bottom centre of the screen,
// clear of the health icons, score and coins along the top. Hidden until a boss enters.
namespace host {
class Entity;
class Scene;
}  // namespace host

void BuildBossBar(host::Scene& scene, host::Entity& canvas);
