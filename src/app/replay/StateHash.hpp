#pragma once
// A hash of where a game stands, to tell two plays of a replay apart: the clock, the gameplay
// generator's state (every draw moves it) and every entity active in the scene (its name,
// place in the tree, local position and rotation, bit for bit), walked in creation order.
// An instance keeps the walk's stack, so a hash taken every second allocates nothing.
#include <cstdint>
#include <vector>

namespace host {
class Engine;
class Entity;
}  // namespace host

class StateHash {
public:
    std::uint64_t Of(const host::Engine& engine);

private:
    std::vector<const host::Entity*> stack_;
};
