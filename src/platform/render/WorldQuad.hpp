#pragma once
// A rectangle placed in the world by an entity's transform: a box of `size` world units whose
// `pivot` (fractions of the box, (0, 0) bottom-left) sits on the entity's position, scaled by
// the entity's scale (negative flips) and turned by its rotation.
#include "platform/math/Vec.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/Rect.hpp"

#include <cmath>

namespace host {

class Entity;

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
    Rect Bounds() const {
        const float c = cos_, s = sin_;
        const float hx = size.x * 0.5f, hy = size.y * 0.5f;
        const Vec2 extent{std::abs(hx * c) + std::abs(hy * s), std::abs(hx * s) + std::abs(hy * c)};
        return Rect::FromMinMax(center - extent, center + extent);
    }
    /// Screen centre, size and rotation through `view`.
    Vec2 ScreenCenter(const CameraView& view) const { return view.WorldToScreen(center); }
    Vec2 ScreenSize(const CameraView& view) const { return size * view.pixelsPerUnit(); }
    float ScreenRotation(const CameraView& view) const { return rotation - view.rotation(); }

private:
    // The rotation's cosine and sine, taken once in Of (every renderer's bounds are asked for
    // each frame).
    float cos_ = 1, sin_ = 0;
    static WorldQuad Placed(const Entity& entity, Vec2 size, Vec2 pivot, float rotation, float cos, float sin);
};

}  // namespace host
