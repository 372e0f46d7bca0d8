#pragma once
// The level's hazards beside the ships: the asteroid templates, the level area they live in and
// the asteroid areas beyond the right edge that make them.
#include <string_view>

namespace host {
class Engine;
class Scene;
}  // namespace host

namespace content {
inline constexpr std::string_view kAsteroidLarge = "Asteroid Large";
inline constexpr std::string_view kAsteroidMedium = "Asteroid Medium";
inline constexpr std::string_view kAsteroidSmall = "Asteroid Small";
/// The level area's layer: one of its own, which meets only the obstacles' layer.
inline constexpr int kLevelAreaLayer = 14;
}  // namespace content

void RegisterAsteroids(host::Engine& engine);
/// The moving level area over the play space and three asteroid areas beyond the right edge.
void BuildAsteroidFields(host::Scene& scene);
