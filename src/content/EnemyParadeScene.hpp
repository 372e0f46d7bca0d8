#pragma once
// The enemy parade's scene: the ship arena and backdrops of the pattern lab, with an
// EnemyParade flying the chosen templates (`starwake --enemy NAME|all`).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Scene;
}

namespace content {
inline constexpr std::string_view kEnemyParadeScene = "Enemy Parade";
}

struct EnemyParadeSettings {
    std::vector<std::string> templates;
    std::function<void(std::string_view line)> say;
};

/// The templates `--enemy` names: one enemy template by name, or "all" for every one in turn.
/// Nothing when the name is neither.
std::optional<std::vector<std::string>> FindParadeTemplates(std::string_view name);

void BuildEnemyParadeScene(host::Scene& scene, const EnemyParadeSettings& settings);
