#pragma once
// The toast of a scene's interface: a notice plate with one line of text over everything else
// on its canvas, hidden until a message comes (hud/Toast). In the level it carries the first
// minute's hints and the achievement news; in the menu the achievement news.
#include "platform/math/Vec.hpp"

class Toast;
namespace host {
class Entity;
class Scene;
}  // namespace host

/// A toast on `canvas`, pinned to `anchor` with its centre `at` from there (canvas units), its
/// plate `width` wide; achievement unlocks go to it.
Toast& BuildToast(host::Scene& scene, host::Entity& canvas, host::Vec2 anchor, host::Vec2 at, float width);
