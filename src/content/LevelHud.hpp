#pragma once
// The HUD over the play, laid out for a phone in landscape: the health icons top-left, the
// score top-centre, the coin balance top-right beside the pause button, the notice banner under
// the score. Nothing reaches into the play area below the top 200 canvas units but the boss's
// health bar, at the bottom centre while a boss fights.
#include <string_view>

namespace host {
class Engine;
class Entity;
class Scene;
}  // namespace host

namespace content {
/// One health icon of the HUD's row.
inline constexpr std::string_view kHealthIcon = "UI_Life";
}  // namespace content

void RegisterLevelHud(host::Engine& engine);
/// The HUD's readouts on the level's canvas.
void BuildLevelHud(host::Scene& scene, host::Entity& canvas);
