#pragma once
// The player's shots: the main guns' bolts, the overdrive bolts and the power-up volleys' bolt
// ("Fireblast - Ammo").
#include <string_view>

namespace host {
class Engine;
}

namespace content {
inline constexpr std::string_view kPlayerBullet = "Player Bullet";
inline constexpr std::string_view kPlayerBulletOverdrive = "Player Bullet Overdrive";
}  // namespace content

void RegisterPlayerAmmo(host::Engine& engine);
