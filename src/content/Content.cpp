#include "content/Content.hpp"

#include "constants/Scenes.hpp"
#include "content/LevelScene.hpp"
#include "platform/engine/Engine.hpp"

#include <string>

void RegisterContent(host::Engine& engine) {
    engine.RegisterScene(std::string(k::Scenes::SCENE___TEST), BuildLevelScene);
}
