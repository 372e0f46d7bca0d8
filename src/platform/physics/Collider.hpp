#pragma once
// The base of the 2D colliders (CircleCollider2D, BoxCollider2D). Every collider is a trigger:
// overlapping colliders report contacts and never push each other.
//
// Contacts. Each physics step finds the colliders that overlap at the positions the step starts
// with (after transforms were synced), then moves the bodies; after the step the scene's
// PhysicsWorld delivers, in this order: OnTriggerBegin for contacts that began in this step,
// OnTriggerStay for contacts that began in an earlier step and still touch (once every step,
// never in the step a contact begins), OnTriggerEnd for contacts that stopped touching. Each
// goes to every active, enabled component that overrides the hook, first on the entity of the
// collider that was switched on first, then on the other entity; `other` is the collider on the
// opposite side. A hook may deactivate, destroy or switch off anything.
//
// Switching off. A collider takes part while it is active (entity active in the scene, component
// enabled). Switching it off (SetEnabled(false), deactivating its entity, destroying its entity
// at the end of the frame) ends its contacts at once: OnTriggerEnd reaches the active components
// of both entities. On an entity that was deactivated or destroyed no component is active any
// more, so there only the other side hears the end; a collider switched off on an entity that
// stays active lets that entity's other components hear it too. Ends caused from inside a trigger
// hook are delivered after the hooks of the current contact, in the same delivery. An entity
// marked for destruction keeps its contacts until the frame's destroy phase. Contacts whose begin
// was never delivered end silently. Switching a collider on again begins afresh in the next step.
// Unloading a scene deactivates its entities one after another, so the entities still active
// hear the ends of their contacts with those already gone.
//
// Shape. Offsets and sizes are in the entity's local units: the shape follows the entity's world
// position, rotation and scale (a circle's radius scales by the larger of |x| and |y| scale).
// Boxes are rounded by 0.01 world units at their edges when touching is tested, as Box2D rounds
// its polygons. A shape with a negative or non-finite size touches nothing (and is reported in
// the log once); a box with a zero extent touches nothing.
//
// Bullets. A collider marked `bullet`, or on a layer that PhysicsWorld::SetBulletLayer marks,
// goes through the world's bullet path instead of Box2D. Bullets never touch other bullets, only
// non-bullet colliders (whatever the layer matrix says for bullet pairs); in every other respect
// they behave the same. Mark what comes in thousands (enemy bullets, player shots); keep ships,
// obstacles and areas ordinary, since each bullet is tested against every ordinary collider
// near it.
#include "platform/math/Vec.hpp"
#include "platform/physics/Bounds2D.hpp"
#include "platform/scene/Component.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

class b2Fixture;

namespace host {

class PhysicsWorld;
struct PhysicsBox;

enum class ColliderShape { Circle, Box };

/// A collider's shape in world units at its entity's current transform.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Circle;
    /// The entity's world position.
    Vec2 position;
    /// The shape's centre relative to `position` before rotation: offset × world scale.
    Vec2 local;
    /// The shape's centre in the world.
    Vec2 center;
    /// The entity's world rotation in radians.
    float angle = 0;
    /// Circles: radius in world units.
    float radius = 0;
    /// Boxes: half width and half height in world units, before rotation.
    Vec2 half;
    /// False when the shape touches nothing (a zero extent, or a fault below).
    bool touches = true;
    /// A negative size or a non-finite value in the shape or the transform.
    bool faulty = false;

    /// The shape of a collider with this `offset` and local `extent` (circles: (radius, radius);
    /// boxes: (width, height)) on an entity at this world position, scale and rotation (degrees).
    /// Collider::Geometry() is this at its entity's transform; inline, so that the physics step
    /// can take it for thousands of bullets a step without a call each.
    static ColliderGeometry At(ColliderShape shape, Vec2 offset, Vec2 extent, Vec3 p, Vec3 s, float degrees);
};

inline ColliderGeometry ColliderGeometry::At(ColliderShape shape, Vec2 offset, Vec2 extent, Vec3 p, Vec3 s,
                                             float degrees) {
    const auto finite = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    ColliderGeometry g;
    g.shape = shape;
    g.position = p.xy();
    g.angle = degrees * kDegToRad;
    g.local = {offset.x * s.x, offset.y * s.y};
    g.center = g.position;
    if (g.local.x != 0 || g.local.y != 0) {
        const float c = std::cos(g.angle), sn = std::sin(g.angle);
        g.center += Vec2{g.local.x * c - g.local.y * sn, g.local.x * sn + g.local.y * c};
    }
    const float ax = std::fabs(s.x), ay = std::fabs(s.y);
    if (shape == ColliderShape::Circle) {
        g.radius = extent.x * std::max(ax, ay);
        g.faulty = !(extent.x >= 0) || !std::isfinite(g.radius);
        g.touches = !g.faulty;
    } else {
        g.half = {extent.x * ax * 0.5f, extent.y * ay * 0.5f};
        g.faulty = !(extent.x >= 0 && extent.y >= 0) || !finite(g.half);
        g.touches = !g.faulty && g.half.x > 0 && g.half.y > 0;
    }
    if (!finite(g.center) || !finite(g.local) || !std::isfinite(g.angle)) {
        g.faulty = true;
        g.touches = false;
    }
    return g;
}

class Collider : public Component {
public:
    /// All game colliders are triggers. Solid collisions are not simulated: a collider with
    /// isTrigger false is reported in the log once and handled as a trigger.
    bool isTrigger = true;
    /// Goes through the bullet path (see above).
    bool bullet = false;
    /// Centre of the shape in the entity's local units.
    Vec2 offset;

    ~Collider() override;
    void OnActivate() final;
    void OnDeactivate() final;

    ColliderShape shape() const { return shape_; }
    /// The shape at the entity's current transform (not the one of the last step).
    ColliderGeometry Geometry() const;
    /// The world box around the shape at the entity's current transform, without the rounding.
    Bounds2D Bounds() const;
    /// True while the collider takes part in the physics world.
    bool registered() const { return world_ != nullptr; }
    /// True while it goes through the bullet path.
    bool inBulletPath() const { return world_ != nullptr && bulletSlot_ >= 0; }

protected:
    /// Only CircleCollider2D and BoxCollider2D derive, each with its shape.
    explicit Collider(ColliderShape shape) : shape_(shape) {}

private:
    /// Circles: (radius, radius). Boxes: (width, height). In the entity's local units. Read by
    /// the shape from the derived class's field, not by a virtual call per collider and step.
    Vec2 LocalExtent() const;

    friend class PhysicsWorld;
    friend class TriggerContacts;
    ColliderShape shape_;
    PhysicsWorld* world_ = nullptr;
    std::uint64_t id_ = 0;           // per registration, so the order of contacts is stable
    int bulletSlot_ = -1;            // index in the world's bullets, or -1
    PhysicsBox* box_ = nullptr;      // the Box2D body of its entity, when not a bullet
    b2Fixture* fixture_ = nullptr;   // null while the shape touches nothing
    Vec2 fixtureLocal_;              // the fixture as built, to notice changes
    Vec2 fixtureSize_;
    int fixtureLayer_ = 0;
    int contacts_ = 0;               // live contacts, so most removals skip the contact scan
    std::uint8_t reported_ = 0;      // problems already written to the log
};

}  // namespace host
