#pragma once
// What kills leave behind: the pooled coin and the three power-up pick-ups.
#include <array>
#include <string_view>

namespace host {
class Engine;
}

namespace content {
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kPowerUpPlasmaSpiral = "PowerUp - Plasma_Spiral";
inline constexpr std::string_view kPowerUpFireblast = "PowerUp - Fireblast";
inline constexpr std::string_view kPowerUpOverdrive = "PowerUp - Overdrive";
inline constexpr std::array kPowerUps{kPowerUpPlasmaSpiral, kPowerUpFireblast, kPowerUpOverdrive};
/// Coins pooled in advance: one boss's worth (the pool grows past it when needed).
inline constexpr int kCoinPoolSize = 40;
}  // namespace content

void RegisterPickups(host::Engine& engine);
