#pragma once
// A fragment thrown off by a blast (an armour plate breaking away from a boss). Each time it is
// activated it flies along the +x axis it had then at `speed` world units per second, turning `spin`
// degrees per second, while its sprite fades out over `lifetime` seconds of game time; then it
// switches its entity off, which hands a pooled copy back to its pool. Whoever takes it from
// the pool sets its position and rotation (the direction of flight) before activating it.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

class Debris : public host::Component {
public:
    /// World units per second.
    float speed = 2.5f;
    /// Degrees per second.
    float spin = 200;
    /// Seconds of game time until it is gone.
    float lifetime = 1.2f;

    void OnActivate() override;
    void OnFrame() override;

private:
    float age_ = 0;
    host::Vec2 heading_;
};
