#pragma once
// The level's backdrop: three schemes (abyss, amethyst, aurora), each three layers of 20 x 12
// unit tiles that scroll at their own speed (far stars, nebulae, near stars), one scheme chosen
// at random when the scene starts.
#include <string>
#include <string_view>

namespace host {
class Engine;
class Scene;
}  // namespace host

namespace content {
/// The template of one tile, e.g. BackdropTile("abyss", "far") is "Background - abyss far".
std::string BackdropTile(std::string_view scheme, std::string_view layer);
}  // namespace content

/// Registers the nine tile templates.
void RegisterBackgrounds(host::Engine& engine);

/// Adds the backdrop to a scene being built, after its main camera (the entity tagged
/// "MainCamera" with a camera), which must ride on a rig: an unshaken parent. The rig gets a
/// trigger collider over the view on a layer that meets only the background layer, which meets
/// nothing else, so only tiles ever test against it and tiles never test each other.
/// Without a main camera on a rig the backdrop is still added but never renews (logged).
void BuildBackdrops(host::Scene& scene);
