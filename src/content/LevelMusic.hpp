#pragma once
// The level's music: one entity playing a looped track from the scene's start, the level's
// track, or the boss's while the run is in `boss` (BossMusic), both under the music switch.
namespace host {
class Scene;
}

namespace content {
inline constexpr const char* kLevelTrack = "music_level";
inline constexpr const char* kBossTrack = "music_boss";
}  // namespace content

/// `bossFirst`: the scene opens on the boss fight, so the boss's track plays from the start.
void BuildLevelMusic(host::Scene& scene, bool bossFirst = false);
