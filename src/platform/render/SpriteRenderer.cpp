#include "platform/render/SpriteRenderer.hpp"

#include "platform/render/DrawContext.hpp"
#include "platform/render/WorldQuad.hpp"

namespace host {

Rect SpriteRenderer::Bounds() const {
    if (!sprite_) return {};
    return WorldQuad::Of(entity(), size, pivot).Bounds();
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!sprite_ || !ctx.view) return;
    const WorldQuad q = WorldQuad::Of(entity(), size, pivot);
    SpriteDraw d;
    d.sprite = sprite_;
    d.center = q.ScreenCenter(*ctx.view);
    d.size = q.ScreenSize(*ctx.view);
    d.rotation = q.ScreenRotation(*ctx.view);
    d.flipX = q.flipX;
    d.flipY = q.flipY;
    d.tint = color;
    d.overlay = overlayColor;
    ctx.backend.DrawSprite(d);
}

}  // namespace host
