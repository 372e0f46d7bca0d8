#pragma once
// "Scene - Menu": the hangar with the player's ship, its sections and the launch.
namespace host {
class Scene;
}

void BuildMenuScene(host::Scene& scene);
