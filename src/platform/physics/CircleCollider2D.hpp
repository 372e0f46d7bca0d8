#pragma once
// A circle collider (a trigger; see Collider.hpp for contacts and bullets).
#include "platform/physics/Collider.hpp"

namespace host {

class CircleCollider2D : public Collider {
public:
    CircleCollider2D() : Collider(ColliderShape::Circle) {}
    /// In the entity's local units; scaled by the larger of the entity's |x| and |y| world scale.
    /// 0 is a point, which still touches what it lies in.
    float radius = 0.5f;
};

}  // namespace host
