#pragma once
// Inside the physics world only: the Box2D body of one entity with switched-on ordinary
// colliders, shared by the world's Box2D side and its bullet path.
#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

namespace host {

class Collider;
class Entity;
class Rigidbody2D;

/// The Box2D body of one entity that has switched-on ordinary colliders.
struct PhysicsBox {
    Entity* entity = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rb = nullptr;  // the entity's body component, if it has one switched on
    std::vector<Collider*> colliders;
    std::size_t slot = 0;
};

}  // namespace host
