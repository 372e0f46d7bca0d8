/*
 * Binds a named operation, in the constructor, to the loading of a fixed scene.
 */
#include "menu/LoadTestLevel.hpp"

#include "constants/Scenes.hpp"
#include "platform/engine/Engine.hpp"

LoadTestLevel::LoadTestLevel() { Expose("CommenceLaunch", &LoadTestLevel::CommenceLaunch); }

void LoadTestLevel::CommenceLaunch() { engine().LoadScene(k::Scenes::SCENE___TEST); }
