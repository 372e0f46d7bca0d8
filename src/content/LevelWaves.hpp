#pragma once
// The level's waves: the wave builder and its driver on one entity, with the ships they use.
#include <string>
#include <vector>

namespace host {
class Scene;
}

namespace content {
/// The templates waves are made of: of each of the three ship classes, those unlocked by the
/// difficulty at which the wave builder first allows the class (fighters at 0, frigates above
/// 0.1, cruisers above 0.2), so the waves of a first level stay ships a beginner can fight.
std::vector<std::string> WaveShips();
}  // namespace content

/// The "Waves" entity: WavesControl and WavesDriver.
void BuildLevelWaves(host::Scene& scene);
