#pragma once
// The gameplay random generator: the engine's (the application seeds it from --seed), or one
// with the default seed that the engine makes and owns where none was provided (tests that do
// not care), so no two engines draw from one generator.
#include "platform/engine/Engine.hpp"
#include "platform/random/Random.hpp"

inline host::Random& GameRandom(host::Engine& engine) { return engine.Service<host::Random>(); }
