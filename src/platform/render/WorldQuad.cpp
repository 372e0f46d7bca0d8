#include "platform/render/WorldQuad.hpp"

#include "platform/scene/Entity.hpp"

#include <cmath>

namespace host {

WorldQuad WorldQuad::Of(const Entity& entity, Vec2 size, Vec2 pivot) {
    const float rotation = entity.rotation();
    // Most sprites are not turned: cos 0 and sin 0 are exactly 1 and 0, so skipping them
    // gives the same box.
    if (rotation == 0) return Placed(entity, size, pivot, rotation, 1, 0);
    return Placed(entity, size, pivot, rotation, std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad));
}

WorldQuad WorldQuad::Of(const Entity& entity, Vec2 size, Vec2 pivot, Turn& turn) {
    const float rotation = entity.rotation();
    // The same test and the same functions as above, so the cosine and sine are those Of takes.
    if (rotation == 0) return Placed(entity, size, pivot, rotation, 1, 0);
    if (rotation != turn.degrees) turn = {rotation, std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad)};
    return Placed(entity, size, pivot, rotation, turn.cos, turn.sin);
}

WorldQuad WorldQuad::Placed(const Entity& entity, Vec2 size, Vec2 pivot, float rotation, float c, float s) {
    const Vec3 pos = entity.position();
    const Vec3 scale = entity.lossyScale();
    WorldQuad q;
    q.rotation = rotation;
    q.size = {std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    q.flipX = scale.x < 0;
    q.flipY = scale.y < 0;
    q.cos_ = c;
    q.sin_ = s;
    // The pivot sits on the position; the centre is offset from it in the entity's frame.
    const float ox = (0.5f - pivot.x) * size.x * scale.x;
    const float oy = (0.5f - pivot.y) * size.y * scale.y;
    q.center = {pos.x + ox * c - oy * s, pos.y + ox * s + oy * c};
    return q;
}

}  // namespace host
