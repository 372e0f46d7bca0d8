#pragma once
// The player's shots: the main guns' bolts and the overdrive bolts.
#include <string_view>

namespace host {
class Engine;
}

namespace content {
inline constexpr std::string_view kPlayerBullet = "Player Bullet";
inline constexpr std::string_view kPlayerBulletOverdrive = "Player Bullet Overdrive";
}  // namespace content

void RegisterPlayerAmmo(host::Engine& engine);
