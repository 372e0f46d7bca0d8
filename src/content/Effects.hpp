#pragma once
// Hit and death effects: short pooled animations that switch themselves off at their end.
#include <string_view>

namespace host {
class Engine;
}

namespace content {
/// Sparks where a bullet hits.
inline constexpr std::string_view kHitSpark = "Hit Spark";
/// A small ship's death.
inline constexpr std::string_view kExplosion = "Explosion";
/// The player's ship's death: bigger and louder.
inline constexpr std::string_view kShipExplosion = "Ship Explosion";
}  // namespace content

void RegisterEffects(host::Engine& engine);
