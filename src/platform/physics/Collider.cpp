#include "platform/physics/Collider.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider::OnActivate() { scene().System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDeactivate() {
    if (world_) world_->RemoveCollider(*this, true);
}

Vec2 Collider::LocalExtent() const {
    if (shape_ == ColliderShape::Circle) {
        const float r = static_cast<const CircleCollider2D*>(this)->radius;
        return {r, r};
    }
    return static_cast<const BoxCollider2D*>(this)->size;
}

ColliderGeometry Collider::Geometry() const {
    const Entity& e = entity();
    // Bullets are mostly roots: read their transform directly, without the parent walks.
    const bool root = e.parent() == nullptr;
    const Vec3 p = root ? e.localPosition : e.position();
    const Vec3 s = root ? e.localScale : e.lossyScale();
    const float degrees = root ? e.localRotation : e.rotation();
    ColliderGeometry g;
    g.shape = shape_;
    g.position = p.xy();
    g.angle = degrees * kDegToRad;
    g.local = {offset.x * s.x, offset.y * s.y};
    g.center = g.position;
    if (g.local.x != 0 || g.local.y != 0) {
        const float c = std::cos(g.angle), sn = std::sin(g.angle);
        g.center += Vec2{g.local.x * c - g.local.y * sn, g.local.x * sn + g.local.y * c};
    }
    const Vec2 extent = LocalExtent();
    const float ax = std::fabs(s.x), ay = std::fabs(s.y);
    if (shape_ == ColliderShape::Circle) {
        g.radius = extent.x * std::max(ax, ay);
        g.faulty = !(extent.x >= 0) || !std::isfinite(g.radius);
        g.touches = !g.faulty;
    } else {
        g.half = {extent.x * ax * 0.5f, extent.y * ay * 0.5f};
        g.faulty = !(extent.x >= 0 && extent.y >= 0) || !Finite(g.half);
        g.touches = !g.faulty && g.half.x > 0 && g.half.y > 0;
    }
    if (!Finite(g.center) || !Finite(g.local) || !std::isfinite(g.angle)) {
        g.faulty = true;
        g.touches = false;
    }
    return g;
}

Bounds2D Collider::Bounds() const {
    const ColliderGeometry g = Geometry();
    Vec2 reach;
    if (shape_ == ColliderShape::Circle) {
        reach = {g.radius, g.radius};
    } else if (g.angle == 0) {
        reach = g.half;
    } else {
        const float c = std::fabs(std::cos(g.angle)), s = std::fabs(std::sin(g.angle));
        reach = {c * g.half.x + s * g.half.y, s * g.half.x + c * g.half.y};
    }
    return {g.center - reach, g.center + reach};
}

}  // namespace host
