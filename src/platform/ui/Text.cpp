/*
 * Hands non-empty text to the backend, anchored at the same fraction of the rectangle as its
 * alignment's pivot.
 */
#include "platform/ui/Text.hpp"

#include "platform/render/DrawContext.hpp"

namespace host {

void Text::DrawWidget(DrawContext& ctx, const Rect& rect, Vec2 unit, Color tint) const {
    if (text.empty()) return;
    TextDraw d;
    d.text = text;
    d.font = font;
    // Vertical unit only, so uneven scaling never stretches glyphs.
    d.pixelSize = fontSize * unit.y;
    d.color = color * tint;
    d.pivot = PivotOf(alignment);
    d.position = rect.min + Vec2{rect.width() * d.pivot.x, rect.height() * d.pivot.y};
    d.wrapWidth = rect.width() > 0 ? rect.width() : 0;
    ctx.backend.DrawText(d);
}

}  // namespace host
