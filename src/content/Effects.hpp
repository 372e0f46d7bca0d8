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
/// A boss's death: a great blast at its centre and bursts breaking out around it one after
/// another, about a second in all (a boss is many times a ship's size).
inline constexpr std::string_view kBossExplosion = "Boss Explosion";
/// A boss's bullet turned into points as the boss dies: a white star that flares and goes.
inline constexpr std::string_view kScoreSpark = "Score Spark";
/// A bullet grazing the ship: a small soft flare with a soft chime.
inline constexpr std::string_view kGrazeSpark = "Graze Spark";
/// Copies of the score spark in the level's pools to start with (the pool grows for more).
inline constexpr int kScoreSparkPool = 40;
}  // namespace content

void RegisterEffects(host::Engine& engine);
