#pragma once
// "Scene - Menu": the hangar with the player's ship, its sections and the launch.
//
// The world: space beyond the hangar (the backdrop's far stars), silhouettes passing beyond the
// window, the hangar's layers (wall, cradle, foreground frame) that shift with the tilt, service
// cars on the floor, the ship over its cradle, and the launch gantry to the right that the ship
// flies out through. The interface: the home panel (launch, the section tabs, the web page and
// exit buttons) and one panel per section (its title, a back button, its window); a section's
// tab glides the camera to its bay.
#include <string_view>

namespace host {
class Scene;
}

namespace content {
/// Templates of the hangar's ambient life.
inline constexpr std::string_view kHangarSilhouette = "Hangar Silhouette";
inline constexpr std::string_view kHangarTug = "Hangar Car Tug";
inline constexpr std::string_view kHangarTanker = "Hangar Car Tanker";
/// The project's web page, opened by the menu's web button.
inline constexpr std::string_view kProjectPage = "https://starwake.example/";
}  // namespace content

namespace host {
class Engine;
}

/// Registers the silhouette and car templates.
void RegisterHangar(host::Engine& engine);
void BuildMenuScene(host::Scene& scene);
