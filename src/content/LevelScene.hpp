#pragma once
// "Scene - Test", the level scene.
namespace host {
class Scene;
}

void BuildLevelScene(host::Scene& scene);
