/*
 * Keeps a list of aging points behind an entity and draws them as one tapering strip. Advance
 * ages, expires and adds points; Bounds and Draw read them and join on the entity's present
 * position, which is not stored.
 */
#include "platform/render/TrailRenderer.hpp"

#include "platform/render/DrawContext.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>
#include <cmath>

namespace host {

void TrailRenderer::OnActivate() {
    Renderer::OnActivate();
    points_.reserve(static_cast<std::size_t>(std::max(maxPoints, 1)));
    Clear();
}

void TrailRenderer::Advance(float dt) {
    for (Point& p : points_) p.age += dt;
    // All points age alike and new ones join at the back with age 0, so ages never rise along the
    // list and the expired points form its front.
    auto alive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), alive);
    if (!emitting) return;
    const Vec2 head = entity().position().xy();
    // Squared lengths are compared, which spares a square root.
    if (!points_.empty() && (head - points_.back().position).SqrMagnitude() < minVertexDistance * minVertexDistance)
        return;
    if (static_cast<int>(points_.size()) >= std::max(maxPoints, 1)) points_.erase(points_.begin());
    points_.push_back({head, 0});
}

float TrailRenderer::WidthAt(float age) const {
    // Age 2.5 of a 5 second life gives t = 0.5, so widths 1 to 0 yield 0.5. A time of zero or less
    // counts as fully aged, avoiding a division by zero.
    const float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
    return startWidth + (endWidth - startWidth) * t;
}

Rect TrailRenderer::Bounds() const {
    Rect box;
    if (points_.empty()) return box;
    for (const Point& p : points_) box.Encapsulate(p.position);
    box.Encapsulate(entity().position().xy());
    // The strip reaches half its width to either side of its points, so the box grows by half the
    // wider end.
    const float half = std::max(std::abs(startWidth), std::abs(endWidth)) * 0.5f;
    return Rect::FromMinMax(box.min - Vec2{half, half}, box.max + Vec2{half, half});
}

void TrailRenderer::Draw(DrawContext& ctx) const {
    if (points_.empty() || !ctx.view) return;
    const CameraView& view = *ctx.view;
    ctx.trail.clear();
    auto add = [&](Vec2 world, float age) {
        const float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
        ctx.trail.push_back({view.WorldToScreen(world), std::abs(WidthAt(age)) * view.pixelsPerUnit(),
                             Color::Lerp(startColor, endColor, t)});
    };
    for (const Point& p : points_) add(p.position, p.age);
    const Vec2 head = entity().position().xy();
    // Joins the strip to the entity between drops; a head equal to the last point would only add a
    // segment of no length.
    if (head != points_.back().position) add(head, 0);
    if (ctx.trail.size() >= 2) ctx.backend.DrawTrail(ctx.trail);
}

}  // namespace host
