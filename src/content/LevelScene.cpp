#include "content/LevelScene.hpp"

#include "core/Difficulty.hpp"
#include "core/LevelManager.hpp"
#include "platform/scene/Scene.hpp"

void BuildLevelScene(host::Scene& scene) {
    // The level manager comes first: its run must exist before any other first-frame step.
    host::Entity& manager = scene.CreateEntity("LevelManager");
    manager.tag = "GameController";
    manager.Add<LevelManager>();
    manager.Add<Difficulty>();
}
