#pragma once
// Inside the physics world only: what a physics step needs of one bullet besides its place in
// the grid (BulletGrid::Bullet), gathered from its collider and entity into one contiguous
// array, so that the tests that follow read nothing scattered.
#include <box2d/box2d.h>

#include <cstdint>

namespace host {

struct BulletProbe {
    enum Kind : std::uint8_t {
        kCircle,  // in the grid as a circle
        kBox,     // in the grid by a circle around `box`; `center`, `half` and `angle` are the shape
        kNone,    // touches nothing in this step
        kFaulty,  // touches nothing: its size or transform is faulty (reported when it matters)
        kLeaves,  // no longer a bullet: it joins Box2D after the step's queries
    };
    b2AABB box;  // a box bullet's, in world units
    b2Vec2 center;
    b2Vec2 half;
    float angle = 0;  // radians
    std::uint64_t id = 0;  // the collider's registration id
    std::uint8_t layer = 0;
    Kind kind = kNone;
};

}  // namespace host
