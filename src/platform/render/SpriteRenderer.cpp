#include "platform/render/SpriteRenderer.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/Entity.hpp"

namespace host {

// Components are only ever added to an entity, so an unchanged count means unchanged components
// and the animator found last is still the one. (Were removal ever added, this would have to
// watch it too.)
const Animator* SpriteRenderer::FindAnimator() const {
    const std::size_t components = entity().components().size();
    if (components != componentsSeen_) {
        animator_ = entity().Get<Animator>();
        componentsSeen_ = components;
    }
    return animator_;
}

SpriteId SpriteRenderer::shownSprite() const {
    if (const Animator* animator = FindAnimator(); animator && animator->isActiveAndEnabled()) {
        const std::string_view frame = animator->currentSpriteFrame();
        if (!frame.empty()) return SpriteId::Of(frame);
    }
    return sprite_;
}

Rect SpriteRenderer::Bounds() const {
    if (!shownSprite()) return {};
    return WorldQuad::BoundsOf(entity(), size, pivot, turn_);
}

Rect SpriteRenderer::Place() const {
    placedSprite_ = shownSprite();
    if (!placedSprite_) return {};
    placed_ = WorldQuad::Of(entity(), size, pivot, turn_);
    return placed_.Bounds();
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!placedSprite_ || !ctx.view) return;
    const WorldQuad& q = placed_;
    SpriteDraw d;
    d.sprite = placedSprite_;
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
