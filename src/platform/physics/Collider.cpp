/*
 * Ties a collider's life to the physics world and works out its shape in world units. Activation
 * registers it with the scene's PhysicsWorld; deactivation or destruction removes it if world_ is
 * still set. Geometry feeds the entity's transform to ColliderGeometry::At, and Bounds boxes the
 * result.
 */
#include "platform/physics/Collider.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace host {
Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this, false);
}

void Collider::OnActivate() { scene().System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDeactivate() {
    if (world_) world_->RemoveCollider(*this, true);
}

// The casts rely on shape_ matching the derived class, as its constructor sets it. Boxes give full
// width and height, which At halves.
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
    // One call, so that At is inlined here (SyncBoxes asks this of every ordinary collider).
    return ColliderGeometry::At(shape_, offset, LocalExtent(), root ? e.localPosition : e.position(),
                                root ? e.localScale : e.lossyScale(), root ? e.localRotation : e.rotation());
}

Bounds2D Collider::Bounds() const {
    const ColliderGeometry g = Geometry();
    Vec2 reach;
    if (shape_ == ColliderShape::Circle) {
        reach = {g.radius, g.radius};
    } else if (g.angle == 0) {
        reach = g.half;
    } else {
        // Box around the turned rectangle: half extents (2, 1) at 90 degrees give a reach of about
        // (1, 2). Absolute values keep it positive in every quadrant.
        const float c = std::fabs(std::cos(g.angle)), s = std::fabs(std::sin(g.angle));
        reach = {c * g.half.x + s * g.half.y, s * g.half.x + c * g.half.y};
    }
    return {g.center - reach, g.center + reach};
}

}  // namespace host
