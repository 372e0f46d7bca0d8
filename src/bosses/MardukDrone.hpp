#pragma once
// A drone of Marduk's silos: from its launch it flies at `speed`, turning its nose towards the
// player's ship by at most `turnRate` degrees a second, and rams it. It explodes on touching
// the ship (the ship's body contact costs the ship its hit point) and burns out after
// `lifetime` seconds; either way it plays `effectOnExpire` from the pools and goes inactive,
// without a kill. Shot down, its Health does the rest. Its local -x axis is its nose.
//
// Needs a kinematic Rigidbody2D, a trigger collider and Health on its entity.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>

namespace host {
class Rigidbody2D;
}

class MardukDrone : public host::Component {
public:
    /// World units per second.
    float speed = 3.2f;
    /// Degrees per second.
    float turnRate = 120;
    /// Seconds of game time from the launch until it burns out.
    float lifetime = 7;
    /// Pooled effect played where it explodes or burns out ("" for none).
    std::string effectOnExpire;

    void OnFirstFrame() override;
    /// A launch: the clock restarts and it heads left (the silo sets its position first).
    void OnActivate() override;
    void OnFrame() override;
    void OnTriggerBegin(host::Collider& other) override;

    /// Explodes where it is: its effect, then inactive.
    void Expire();
    /// Direction of flight, degrees (180 = left).
    float heading() const { return heading_; }
    float age() const { return age_; }

private:
    host::Rigidbody2D* body_ = nullptr;
    host::EntityRef player_;
    float heading_ = 180;
    float age_ = 0;
};
