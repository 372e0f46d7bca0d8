#pragma once
// Ships for the guns to practise on (the demo's stand-in for the enemy fleet).
#include <string_view>

namespace host {
class Engine;
}

namespace content {
inline constexpr std::string_view kTargetShip = "Target Ship";
}  // namespace content

void RegisterTargetShips(host::Engine& engine);
