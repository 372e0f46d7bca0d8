#pragma once
// Building blocks of the interface's scene data, shared by every scene builder: screen canvases
// of 1920x1080 reference pixels, placed elements, pictures, localised labels, buttons and
// dimmers. Sizes follow the UI sprites (docs/art.md).
#include "platform/math/Vec.hpp"

#include <string>

namespace host {
class Button;
class Entity;
class Image;
class Scene;
class Text;
}  // namespace host

namespace content::ui {

inline constexpr host::Vec2 kCentre{0.5f, 0.5f};

/// A canvas over the whole screen whose height is the reference's 1080 units; wider screens get
/// more width. Canvases draw, and take taps, by `sortingOrder` (higher on top). Its texts draw at
/// the player's text size (CanvasTextSize).
host::Entity& ScreenCanvas(host::Scene& scene, std::string name, int sortingOrder);
/// An element pinned to `anchor` of its parent, its `pivot` at `at`, of `size` canvas units.
host::Entity& Element(host::Scene& scene, std::string name, host::Entity& parent, host::Vec2 anchor, host::Vec2 pivot,
                      host::Vec2 at, host::Vec2 size);
/// An element that stretches over its whole parent.
host::Entity& Filling(host::Scene& scene, std::string name, host::Entity& parent);
/// A picture over the element that lets taps through.
host::Image& Picture(host::Entity& e, const char* sprite);
/// A centred text widget; `key` is a string-table key, localised before its first frame, unless
/// `localised` is false (the code fills the text in).
host::Text& Label(host::Entity& e, const char* key, float fontSize, bool localised = true);
/// A button drawn by `sprite` at `size`, its label (font `fontSize`, localised unless `localised`
/// is false) in a child named "Label" of `labelSize`, centred 7 units above the middle (the
/// face above the under-plate).
host::Button& SpriteButton(host::Scene& scene, std::string name, host::Entity& parent, host::Vec2 at, host::Vec2 size,
                           const char* sprite, const char* key, float fontSize, host::Vec2 labelSize,
                           bool localised = true);
/// A 440x120 button with its label on the face (y 0-106).
host::Button& LabelledButton(host::Scene& scene, std::string name, host::Entity& parent, host::Vec2 at,
                             const char* key, bool localised = true);
/// A 128x128 icon button with a 64x64 glyph centred on its face.
host::Button& IconButton(host::Scene& scene, std::string name, host::Entity& parent, host::Vec2 anchor,
                         host::Vec2 at, const char* glyph);
/// A full-screen dimmer that swallows taps meant for what lies under a window.
host::Entity& Overlay(host::Scene& scene, std::string name, host::Entity& parent, bool active);

}  // namespace content::ui
