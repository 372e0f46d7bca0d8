/*
 * Draws a text block anchored in its rectangle, first choosing the pixel size. With a text scale
 * above 1 that choice may measure the text several times, so the last result is kept in mutable
 * fields.
 */
#include "platform/ui/Text.hpp"

#include "platform/render/DrawContext.hpp"
#include "platform/render/RenderBackend.hpp"

namespace host {

void Text::DrawWidget(DrawContext& ctx, const Rect& rect, Vec2 unit, Color tint) const {
    if (text.empty()) return;
    TextDraw d;
    d.text = text;
    d.font = font;
    d.pixelSize = PixelSize(ctx.backend, rect, unit, ctx.textScale);
    d.color = color * tint;
    d.pivot = PivotOf(alignment);
    // The same fractions pick the point in the rectangle and in the block: a centred pivot in a
    // 200x40 rectangle at (100, 50) gives (200, 70).
    d.position = rect.min + Vec2{rect.width() * d.pivot.x, rect.height() * d.pivot.y};
    d.wrapWidth = rect.width() > 0 ? rect.width() : 0;
    ctx.backend.DrawText(d);
}

float Text::PixelSize(const RenderBackend& backend, const Rect& rect, Vec2 unit, float textScale) const {
    const float base = fontSize * unit.y;
    if (!(textScale > 1) || text.empty()) return base;
    const Vec2 box{rect.width(), rect.height()};
    if (fittedText_ == text && fittedFor_ == box && fittedScale_ == textScale && fittedBase_ == base) return fittedSize_;
    constexpr float kStep = 0.05f;
    float size = base;
    // Stopping half a step above 1 keeps rounding from adding a try at 1: 1.2 tries 1.2, 1.15, 1.1
    // and 1.05.
    for (float s = textScale; s > 1 + kStep / 2; s -= kStep) {
        const Vec2 block = backend.MeasureWrappedText(text, font, base * s, box.x > 0 ? box.x : 0);
        if (block.x <= box.x + 0.5f && block.y <= box.y + 0.5f) {
            size = base * s;
            break;
        }
    }
    fittedText_ = text;
    fittedFor_ = box;
    fittedScale_ = textScale;
    fittedBase_ = base;
    fittedSize_ = size;
    return size;
}

}  // namespace host
