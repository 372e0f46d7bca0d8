#pragma once
// A physics body: moves its entity by `velocity` every physics step, with no gravity and no drag.
//
// Each step: velocity += pending force × step / mass (unless kinematic), the pending force is
// cleared, then position += velocity × step, written back to the entity's transform. Like Box2D,
// a body moves at most 2 world units per step (100 units per second at the 0.02 s step): a faster
// velocity is cut down to that. Moving the entity by its transform between steps teleports the
// body. Rotation stays the entity's own: a body never turns.
//
// Deactivating the body (or its entity) clears its velocity and pending force, so a pooled copy
// comes back at rest. Both may be set while it is inactive; they apply once it is active.
// Colliders of the same entity move with the body; colliders on other entities follow their own
// entity's transform.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>

namespace host {

class PhysicsWorld;
struct PhysicsBox;

class Rigidbody2D : public Component {
public:
    /// World units per second.
    Vec2 velocity;
    /// Positive; a mass that is not is reported in the log once and taken as 1.
    float mass = 1;
    /// Moved by its velocity only; forces do nothing.
    bool isKinematic = false;

    ~Rigidbody2D() override;
    void OnActivate() final;
    void OnDeactivate() final;

    /// An ordinary force for the next physics step only (world units × mass per second squared):
    /// a force F changes the velocity by F × 0.02 / mass. Forces added before a step add up.
    void AddForce(Vec2 force) { force_ += force; }
    Vec2 pendingForce() const { return force_; }
    /// True while the body takes part in the physics world.
    bool registered() const { return world_ != nullptr; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    PhysicsBox* box_ = nullptr;  // the entity's Box2D body, when the entity has ordinary colliders
    int directSlot_ = -1;        // index in the world's bodies moved without Box2D, or -1
    Vec2 force_;
    bool reported_ = false;
};

}  // namespace host
