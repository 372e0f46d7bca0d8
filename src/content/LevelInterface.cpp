#include "content/LevelScene.hpp"

#include "platform/scene/Scene.hpp"

void BuildLevelInterface(host::Scene& /*scene*/) {}
