#pragma once
// The player's ship: hull, exhaust glow and five guns in the order in which they come into use.
#include <string_view>

namespace host {
class Engine;
}

namespace content {
inline constexpr std::string_view kPlayerShip = "Player Ship";
}  // namespace content

void RegisterPlayerShip(host::Engine& engine);
