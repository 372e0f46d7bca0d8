#pragma once
// The root of a user-interface tree, drawn in screen space over the world. The canvas covers
// the whole screen; its units are the reference resolution's pixels, scaled to the screen:
// with `matchWidthOrHeight` 1 the reference height fills the screen's height (0 matches the
// width; values between blend the two on a logarithmic scale). So a 1920x1080 reference on a
// 1280x720 screen draws 2/3 of a pixel per unit.
//
// Its active descendants draw in hierarchy order (parents before children, children in
// order), each entity's widgets in component order, so later siblings cover earlier ones.
// A descendant with a Canvas of its own is a separate root. Canvases draw by `sortingOrder`.
#include "platform/math/Vec.hpp"
#include "platform/render/ScreenOverlay.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/RectTransform.hpp"

namespace host {

class Canvas : public Component, public ScreenOverlay {
public:
    Vec2 referenceResolution{1920, 1080};
    /// 0: match the width, 1: match the height.
    float matchWidthOrHeight = 1;
    int sortingOrder = 0;
    /// Texts draw up to this many times their size where their rectangles leave room (large
    /// text; see Text.hpp); 1 draws them at their size.
    float textScale = 1;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The screen's size in canvas units.
    Vec2 size() const;
    /// The canvas's own layout: the whole screen at scaleFactor() pixels per unit.
    RectTransform::Layout RootLayout() const;
    Vec2 ScreenToCanvasPoint(Vec2 screen) const { return screen / scaleFactor(); }
    Vec2 CanvasToScreenPoint(Vec2 canvas) const { return canvas * scaleFactor(); }

    /// The topmost active element under `screen` that takes the pointer (a button, or a
    /// widget with `raycastTarget`), or null.
    Entity* Raycast(Vec2 screen) const;

    int overlayOrder() const override { return sortingOrder; }
    void DrawOverlay(DrawContext& context) override;
};

}  // namespace host
