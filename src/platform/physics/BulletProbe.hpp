#pragma once
// Inside the physics world only: one bullet's shape in a physics step, gathered from its
// collider and entity into one contiguous array, so that the grid queries that follow read
// nothing scattered.
#include <box2d/box2d.h>

#include <cstdint>

namespace host {

struct BulletProbe {
    enum Kind : std::uint8_t {
        kCircle,  // `center` and `radius`
        kBox,     // `center`, `half` and `angle`
        kNone,    // touches nothing in this step
        kFaulty,  // touches nothing: its size or transform is faulty (reported when it matters)
        kLeaves,  // no longer a bullet: it joins Box2D after the step's queries
    };
    b2AABB box;  // around the shape, in world units
    b2Vec2 center;
    float radius = 0;
    b2Vec2 half;
    float angle = 0;  // radians
    std::uint64_t id = 0;  // the collider's registration id
    std::uint8_t layer = 0;
    Kind kind = kNone;
};

}  // namespace host
