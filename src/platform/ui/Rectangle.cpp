/*
 * Draws the element's whole rectangle in its colour multiplied by the button's tint.
 */
#include "platform/ui/Rectangle.hpp"

#include "platform/render/DrawContext.hpp"

namespace host {

void Rectangle::DrawWidget(DrawContext& ctx, const Rect& rect, Vec2, Color tint) const {
    RectDraw d;
    d.center = rect.center();
    d.size = rect.size();
    d.color = color * tint;
    ctx.backend.DrawRect(d);
}

}  // namespace host
