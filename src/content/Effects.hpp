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
/// A frigate's or a turret's death.
inline constexpr std::string_view kExplosionMedium = "Explosion Medium";
/// The player's ship's death (and a cruiser's): bigger and louder.
inline constexpr std::string_view kShipExplosion = "Ship Explosion";
}  // namespace content

void RegisterEffects(host::Engine& engine);
