#pragma once
// A rectangle placed in the world by an entity's transform: a box of `size` world units whose
// `pivot` (fractions of the box, (0, 0) bottom-left) sits on the entity's position, scaled by
// the entity's scale (negative flips) and turned by its rotation.
#include "platform/math/Vec.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Rect.hpp"
#include "platform/scene/Entity.hpp"

#include <cmath>

namespace host {

struct WorldQuad {
    Vec2 center;
    /// Width and height in world units, after scale (not negative).
    Vec2 size;
    /// Degrees counter-clockwise.
    float rotation = 0;
    bool flipX = false, flipY = false;

    /// The cosine and sine of the rotation a renderer was last placed at: a renderer that keeps
    /// one is spared the trigonometry while its rotation stays the same (bullets fly straight).
    struct Turn {
        float degrees = 0, cos = 1, sin = 0;
    };

    static WorldQuad Of(const Entity& entity, Vec2 size, Vec2 pivot);
    /// As Of, taking the cosine and sine from `turn` while the rotation is the one it holds, and
    /// updating it otherwise; the quad is the same to the bit.
    static WorldQuad Of(const Entity& entity, Vec2 size, Vec2 pivot, Turn& turn);
    /// The axis-aligned box around the turned rectangle.
    Rect Bounds() const { return Box(center, size, cos_, sin_); }
    /// Of(entity, size, pivot, turn).Bounds() without making the quad: the visibility test asks
    /// for every sprite's box each tick.
    static Rect BoundsOf(const Entity& entity, Vec2 size, Vec2 pivot, Turn& turn);
    /// Screen centre, size and rotation through `view`.
    Vec2 ScreenCenter(const CameraView& view) const { return view.WorldToScreen(center); }
    Vec2 ScreenSize(const CameraView& view) const { return size * view.pixelsPerUnit(); }
    float ScreenRotation(const CameraView& view) const { return rotation - view.rotation(); }

private:
    // The rotation's cosine and sine, taken once in Of (every renderer's bounds are asked for
    // each frame).
    float cos_ = 1, sin_ = 0;
    static WorldQuad Placed(const Entity& entity, Vec2 size, Vec2 pivot, float rotation, float cos, float sin);
    /// The rotation's cosine and sine as Of takes them.
    static void Trigonometry(float rotation, Turn& turn, float& cos, float& sin);
    /// The centre and the size after scale of a quad placed at `pos`, scaled by `scale`.
    static void Place(Vec3 pos, Vec3 scale, Vec2 size, Vec2 pivot, float cos, float sin, Vec2& center, Vec2& scaled);
    static Rect Box(Vec2 center, Vec2 size, float c, float s) {
        const float hx = size.x * 0.5f, hy = size.y * 0.5f;
        const Vec2 extent{std::abs(hx * c) + std::abs(hy * s), std::abs(hx * s) + std::abs(hy * c)};
        return Rect::FromMinMax(center - extent, center + extent);
    }
};

// Inline: the visibility test and the draw pass place every sprite each frame, and a quad
// handed back through memory stalled the box made from it.
inline void WorldQuad::Trigonometry(float rotation, Turn& turn, float& c, float& s) {
    // The same test and the same functions as Of without a Turn, so the cosine and sine are
    // those it takes.
    if (rotation == 0) {
        c = 1, s = 0;
        return;
    }
    if (rotation != turn.degrees) turn = {rotation, std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad)};
    c = turn.cos, s = turn.sin;
}

inline void WorldQuad::Place(Vec3 pos, Vec3 scale, Vec2 size, Vec2 pivot, float c, float s, Vec2& center, Vec2& scaled) {
    scaled = {std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    // The pivot sits on the position; the centre is offset from it in the entity's frame.
    const float ox = (0.5f - pivot.x) * size.x * scale.x;
    const float oy = (0.5f - pivot.y) * size.y * scale.y;
    center = {pos.x + ox * c - oy * s, pos.y + ox * s + oy * c};
}

inline WorldQuad WorldQuad::Of(const Entity& entity, Vec2 size, Vec2 pivot, Turn& turn) {
    const float rotation = entity.rotation();
    float c, s;
    Trigonometry(rotation, turn, c, s);
    return Placed(entity, size, pivot, rotation, c, s);
}

inline Rect WorldQuad::BoundsOf(const Entity& entity, Vec2 size, Vec2 pivot, Turn& turn) {
    float c, s;
    Trigonometry(entity.rotation(), turn, c, s);
    Vec2 center, scaled;
    Place(entity.position(), entity.lossyScale(), size, pivot, c, s, center, scaled);
    return Box(center, scaled, c, s);
}

inline WorldQuad WorldQuad::Placed(const Entity& entity, Vec2 size, Vec2 pivot, float rotation, float c, float s) {
    WorldQuad q;
    const Vec3 scale = entity.lossyScale();
    Place(entity.position(), scale, size, pivot, c, s, q.center, q.size);
    q.rotation = rotation;
    q.flipX = scale.x < 0;
    q.flipY = scale.y < 0;
    q.cos_ = c;
    q.sin_ = s;
    return q;
}

}  // namespace host
