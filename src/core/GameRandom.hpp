#pragma once
// The gameplay random generator: the engine's (the application seeds it from --seed), or a
// process-wide one with the default seed where the engine has none (tests that do not care).
#include "platform/engine/Engine.hpp"
#include "platform/random/Random.hpp"

inline host::Random& GameRandom(const host::Engine& engine) {
    if (host::Random* r = engine.Find<host::Random>()) return *r;
    static host::Random fallback;
    return fallback;
}
