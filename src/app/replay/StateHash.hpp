#pragma once
// A hash of where a game stands, to tell two plays of a replay apart: the clock, the gameplay
// generator's state (every draw moves it) and every entity active in the scene (its name,
// place in the tree, local position and rotation, bit for bit), walked in creation order.
#include <cstdint>

namespace host {
class Engine;
}

class StateHash {
public:
    static std::uint64_t Of(const host::Engine& engine);
};
