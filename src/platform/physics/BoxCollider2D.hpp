#pragma once
// A box collider (a trigger; see Collider.hpp for contacts and bullets). It turns with the
// entity's rotation and stretches with its scale.
#include "platform/physics/Collider.hpp"

namespace host {

class BoxCollider2D : public Collider {
public:
    BoxCollider2D() : Collider(ColliderShape::Box) {}
    /// Width and height in the entity's local units.
    Vec2 size{1, 1};
};

}  // namespace host
