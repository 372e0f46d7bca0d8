#pragma once
// "Scene - Boss Test": the boss practice. The level's run, ship, interface and backdrop, with a
// chooser over them that lists the templates registered as bosses (kind kBossKind); the chosen
// one enters once the intro is over, at the stored difficulty.
#include <string_view>

namespace host {
class Scene;
}

namespace content {
/// The template kind of every boss: register a boss with it and the practice lists it.
inline constexpr std::string_view kBossKind = "Boss";
}  // namespace content

void BuildBossTestScene(host::Scene& scene);
