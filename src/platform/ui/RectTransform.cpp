/*
 * Computes where interface elements lie on screen. LayoutOf recurses up to a canvas or the topmost
 * entity, then Place fits each element into its parent's layout on the way back down. Nothing is
 * cached, so every query walks the ancestors again and sees current values.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/render/RenderBackend.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

#include <cmath>

namespace host {

Vec2 RectTransform::anchoredPosition() const { return entity().localPosition.xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    entity().localPosition.x = p.x;
    entity().localPosition.y = p.y;
}

// Per axis, with a parent from 0 to 1000 at unit 2, anchors and pivot 0.5, sizeDelta 100, local
// position 10 and scale 1.5: the pivot lands at 500 + 20 = 520, the size is 200 * 1.5 = 300, the
// rectangle spans 370 to 670, and children get unit 3.
RectTransform::Layout RectTransform::Place(const RectTransform* rt, const Entity& e, const Layout& parent) {
    if (!rt) return parent;
    const Vec2 lo = parent.rect.min, ps = parent.rect.size();
    const Vec2 aMin{lo.x + ps.x * rt->anchorMin.x, lo.y + ps.y * rt->anchorMin.y};
    const Vec2 aMax{lo.x + ps.x * rt->anchorMax.x, lo.y + ps.y * rt->anchorMax.y};
    const Vec2 box = aMax - aMin;
    const Vec2 local = e.localPosition.xy();
    // Magnitudes only, so a negative scale neither mirrors the element nor turns its rectangle
    // inside out.
    const Vec2 scale{std::abs(e.localScale.x), std::abs(e.localScale.y)};
    const Vec2 u = parent.unit;
    Vec2 size = box + Vec2{rt->sizeDelta.x * u.x, rt->sizeDelta.y * u.y};
    const Vec2 pivotAt = aMin + Vec2{box.x * rt->pivot.x, box.y * rt->pivot.y} + Vec2{local.x * u.x, local.y * u.y};
    size = {size.x * scale.x, size.y * scale.y};
    Layout out;
    out.unit = {u.x * scale.x, u.y * scale.y};
    const Vec2 below{size.x * rt->pivot.x, size.y * rt->pivot.y};
    out.rect = Rect::FromMinMax(pivotAt - below, pivotAt - below + size);
    return out;
}

RectTransform::Layout RectTransform::LayoutOf(const Entity& e) {
    // A canvas ends the walk: its own RectTransform and its ancestors play no part.
    if (const Canvas* canvas = e.Get<Canvas>()) return canvas->RootLayout();
    Layout parent;
    if (e.parent()) {
        parent = LayoutOf(*e.parent());
    } else {
        const ScreenSize s = RenderBackend::ScreenSizeOf(e.scene().engine());
        parent.rect = Rect::FromMinMax({0, 0}, {static_cast<float>(s.width), static_cast<float>(s.height)});
    }
    return Place(e.Get<RectTransform>(), e, parent);
}

Rect RectTransform::ScreenRect() const { return LayoutOf(entity()).rect; }

Vec2 RectTransform::size() const {
    const Layout parent = entity().parent() ? LayoutOf(*entity().parent()) : Layout{};
    const Rect r = ScreenRect();
    const Vec2 scale{std::abs(entity().localScale.x), std::abs(entity().localScale.y)};
    const Vec2 u = parent.unit;
    // Undoes Place's scaling, as in 300 / (2 * 1.5) = 100; a zero scale or unit gives 0 instead of
    // a division by zero.
    return {u.x * scale.x > 0 ? r.width() / (u.x * scale.x) : 0, u.y * scale.y > 0 ? r.height() / (u.y * scale.y) : 0};
}

}  // namespace host
