#pragma once
// The generator of purely visual randomness (particles), kept apart from the gameplay one so
// that effects never change the game. The application provides one as an engine service
// (engine.Provide<VisualRandom>(&r)); without it each scene's render world uses its own,
// seeded with the default seed.
#include "platform/random/Random.hpp"

namespace host {

class VisualRandom : public Random {
public:
    using Random::Random;
};

}  // namespace host
