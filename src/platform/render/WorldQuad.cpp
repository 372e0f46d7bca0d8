#include "platform/render/WorldQuad.hpp"

#include "platform/scene/Entity.hpp"

#include <cmath>

namespace host {

WorldQuad WorldQuad::Of(const Entity& entity, Vec2 size, Vec2 pivot) {
    const Vec3 pos = entity.position();
    const Vec3 scale = entity.lossyScale();
    WorldQuad q;
    q.rotation = entity.rotation();
    q.size = {std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    q.flipX = scale.x < 0;
    q.flipY = scale.y < 0;
    // The pivot sits on the position; the centre is offset from it in the entity's frame.
    const float ox = (0.5f - pivot.x) * size.x * scale.x;
    const float oy = (0.5f - pivot.y) * size.y * scale.y;
    // Most sprites are not turned: cos 0 and sin 0 are exactly 1 and 0, so skipping them
    // gives the same box.
    if (q.rotation != 0) {
        q.cos_ = std::cos(q.rotation * kDegToRad);
        q.sin_ = std::sin(q.rotation * kDegToRad);
    }
    const float c = q.cos_, s = q.sin_;
    q.center = {pos.x + ox * c - oy * s, pos.y + ox * s + oy * c};
    return q;
}

Rect WorldQuad::Bounds() const {
    const float c = cos_, s = sin_;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vec2 extent{std::abs(hx * c) + std::abs(hy * s), std::abs(hx * s) + std::abs(hy * c)};
    return Rect::FromMinMax(center - extent, center + extent);
}

}  // namespace host
