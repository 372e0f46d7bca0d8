#pragma once
// The rectangle of a user-interface element inside its parent's rectangle (the canvas's, for
// the canvas's children), in canvas units (reference pixels, see Canvas):
//   - `anchorMin`/`anchorMax`: corners of the anchor box, in fractions of the parent rectangle
//     ((0, 0) bottom-left, (1, 1) top-right); equal anchors pin the element to a point, apart
//     ones stretch it with the parent;
//   - `sizeDelta`: the size added to the anchor box's (the whole size for pinned anchors);
//   - `pivot`: the element's own reference point, in fractions of its rectangle;
//   - the anchored position, the pivot's offset from the anchor box's matching point, is the
//     entity's local position (x, y), so placing a child by local position places it here.
// The entity's local scale (x, y) scales the element and its children about the pivot; the
// entity's rotation is not applied to the interface. An element without a RectTransform fills
// its parent's rectangle.
#include "platform/math/Vec.hpp"
#include "platform/render/Rect.hpp"
#include "platform/scene/Component.hpp"

namespace host {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    /// The rectangle in screen pixels, (0, 0) bottom-left.
    Rect ScreenRect() const;
    /// Width and height in canvas units, before this element's own scale.
    Vec2 size() const;

    /// A placed rectangle: screen pixels, and screen pixels per local canvas unit (x and y).
    struct Layout {
        Rect rect;
        Vec2 unit{1, 1};
    };
    /// Where `entity` (with `rect`, possibly null) lies inside `parent`.
    static Layout Place(const RectTransform* rect, const Entity& entity, const Layout& parent);
    /// The layout of any entity, found by walking up to its canvas (the whole screen at one
    /// pixel per unit when it has none).
    static Layout LayoutOf(const Entity& entity);
};

}  // namespace host
