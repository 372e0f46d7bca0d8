#include "content/LevelScene.hpp"

#include "platform/scene/Scene.hpp"

void BuildLevelCombat(host::Scene& /*scene*/) {}
