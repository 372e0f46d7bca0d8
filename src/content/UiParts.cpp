/*
 * Creates interface entities already set up with their layer, rectangle and widgets, so that scene
 * builders only pass places, sizes and keys. A canvas comes first, and the elements hang under it
 * or under each other through their parent argument. The larger pieces are composed from the
 * smaller ones: a button is an element with a picture, a button component and a child for its
 * label or glyph. What is returned is the part a caller goes on to wire up or fill.
 */
#include "content/UiParts.hpp"

#include "constants/Layers.hpp"
#include "hud/CanvasTextSize.hpp"
#include "localisation/LocalisedUIText.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Rectangle.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace content::ui {

using host::Entity;
using host::Vec2;

namespace {
constexpr host::Color kDimmer{0.0f, 0.0f, 0.02f, 0.6f};
}

Entity& ScreenCanvas(host::Scene& scene, std::string name, int sortingOrder) {
    Entity& e = scene.CreateEntity(std::move(name));
    e.layer = k::Layers::UI;
    auto& canvas = e.Add<host::Canvas>();
    canvas.referenceResolution = {1920, 1080};
    // Matching by height alone makes one unit the screen height divided by 1080. A 2400x1080
    // screen is therefore 2400 units wide, and elements anchored to its sides move outwards
    // instead of scaling.
    canvas.matchWidthOrHeight = 1;
    canvas.sortingOrder = sortingOrder;
    e.Add<CanvasTextSize>();  // the player's text size
    return e;
}

Entity& Element(host::Scene& scene, std::string name, Entity& parent, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    Entity& e = scene.CreateEntity(std::move(name), &parent);
    e.layer = k::Layers::UI;
    auto& rect = e.Add<host::RectTransform>();
    // Both anchors are the same point, so `sizeDelta` is the element's real size, whatever the
    // size of its parent.
    rect.SetAnchors(anchor, anchor);
    rect.pivot = pivot;
    rect.SetAnchoredPosition(at);
    rect.sizeDelta = size;
    return e;
}

Entity& Filling(host::Scene& scene, std::string name, Entity& parent) {
    Entity& e = scene.CreateEntity(std::move(name), &parent);
    e.layer = k::Layers::UI;
    auto& rect = e.Add<host::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners of the parent, `sizeDelta` is a difference from the
    // parent's size; zero makes the two equal.
    rect.sizeDelta = {0, 0};
    return e;
}

host::Image& Picture(Entity& e, const char* sprite) {
    auto& image = e.Add<host::Image>();
    image.SetSprite(sprite);
    image.raycastTarget = false;
    return image;
}

host::Text& Label(Entity& e, const char* key, float fontSize, bool localised) {
    auto& text = e.Add<host::Text>();
    text.text = key;
    text.fontSize = fontSize;
    text.alignment = host::TextAnchor::MiddleCenter;
    // The key stands in `text` until this component replaces it with the translation. Without the
    // component the string is shown as given.
    if (localised) e.Add<LocalisedUIText>();
    return text;
}

host::Button& SpriteButton(host::Scene& scene, std::string name, Entity& parent, Vec2 at, Vec2 size,
                           const char* sprite, const char* key, float fontSize, Vec2 labelSize, bool localised) {
    Entity& e = Element(scene, std::move(name), parent, kCentre, kCentre, at, size);
    Picture(e, sprite);
    auto& button = e.Add<host::Button>();
    // The 7 units follow from the button sprite: on a 120 high button the face takes the top 106,
    // so its centre is 53 from the top, against 60 for the middle of the sprite.
    Label(Element(scene, "Label", e, kCentre, kCentre, {0, 7}, labelSize), key, fontSize, localised);
    return button;
}

host::Button& LabelledButton(host::Scene& scene, std::string name, Entity& parent, Vec2 at, const char* key,
                             bool localised) {
    return SpriteButton(scene, std::move(name), parent, at, {440, 120}, "ui_button", key, 48, {400, 100}, localised);
}

host::Button& IconButton(host::Scene& scene, std::string name, Entity& parent, Vec2 anchor, Vec2 at,
                         const char* glyph) {
    // The anchor doubles as the pivot, so a button in a corner is measured from its own matching
    // corner: with anchor {1, 1}, `at` {-20, -20} leaves a 20 unit margin at the top and right.
    Entity& e = Element(scene, std::move(name), parent, anchor, anchor, at, {128, 128});
    Picture(e, "ui_icon_button");
    auto& button = e.Add<host::Button>();
    // The glyph's centre sits at (64, 61) of the face: 3 units above the middle.
    Picture(Element(scene, "Glyph", e, kCentre, kCentre, {0, 3}, {64, 64}), glyph);
    return button;
}

Entity& Overlay(host::Scene& scene, std::string name, Entity& parent, bool active) {
    Entity& e = Filling(scene, std::move(name), parent);
    // The raycast setting is left alone here, unlike in Picture, because this rectangle has to
    // catch taps.
    e.Add<host::Rectangle>().color = kDimmer;
    e.SetActive(active);
    return e;
}

}  // namespace content::ui
