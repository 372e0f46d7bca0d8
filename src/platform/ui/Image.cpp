/*
 * Draws an image element cut down to its fill fraction, as a sprite or, without one, a plain
 * rectangle.
 */
#include "platform/ui/Image.hpp"

#include "platform/render/DrawContext.hpp"

#include <algorithm>

namespace host {

void Image::DrawWidget(DrawContext& ctx, const Rect& rect, Vec2, Color tint) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    Vec2 lo = rect.min, hi = rect.max;
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    // References let one piece of code trim either axis. With x from 100 to 300 and a fill of
    // 0.25, the shown part is 100 to 150 with u 0 to 0.25, or 250 to 300 with u 0.75 to 1 from the
    // end, so the sprite is cropped, not squeezed.
    float& from = horizontal ? lo.x : lo.y;
    float& to = horizontal ? hi.x : hi.y;
    float& uvFrom = horizontal ? uvMin.x : uvMin.y;
    float& uvTo = horizontal ? uvMax.x : uvMax.y;
    const float length = to - from;
    if (fillFromEnd) {
        from = to - length * fill;
        uvFrom = 1 - fill;
    } else {
        to = from + length * fill;
        uvTo = fill;
    }
    const Rect shown = Rect::FromMinMax(lo, hi);
    if (!sprite_) {
        ctx.backend.DrawRect({shown.center(), shown.size(), 0, color * tint});
        return;
    }
    SpriteDraw d;
    d.sprite = sprite_;
    d.center = shown.center();
    d.size = shown.size();
    d.tint = color * tint;
    d.uvMin = uvMin;
    d.uvMax = uvMax;
    ctx.backend.DrawSprite(d);
}

}  // namespace host
