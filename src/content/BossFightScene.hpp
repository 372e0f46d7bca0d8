#pragma once
// The boss fight at once (`starwake --boss NAME`): the ship arena and backdrops of the pattern
// lab, with the chosen boss template entering from the right at the stored difficulty, under
// the boss's health bar and to the boss's music. A
// BossFightReport tells the fight's course (entry, phases, shield, reactors, death) as lines.
#include <functional>
#include <string>
#include <string_view>

namespace host {
class Scene;
}

namespace content {
inline constexpr std::string_view kBossFightScene = "Boss Fight";
}

struct BossFightSettings {
    std::string boss;
    std::function<void(std::string_view line)> say;
};

void BuildBossFightScene(host::Scene& scene, const BossFightSettings& settings);
