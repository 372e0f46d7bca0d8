#pragma once
// Fires one entity again and again from a shooting point: a volley without a bullet pattern,
// for ship entities that want one (an animation event or a script starts it). Each shot sets
// the animator's "Shooting" trigger, moves `ammo` to the shooting point, turns it as this
// entity's local rotation give or take 2 degrees, activates it and plays the ship's sound.
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

namespace host {
class Animator;
}

class ShootingPatternControl : public host::Component {
public:
    /// The ship's animation controller, looked up before the first frame (may be null).
    host::Animator* animator = nullptr;

    void OnFirstFrame() override;

    /// `times` shots of the same `ammo` entity from `shootingPoint`, `rate` seconds of game time
    /// apart (0: all in the same frame).
    host::Routine ShootBullets(host::Entity* ammo, host::Entity* shootingPoint, int times, float rate);
};
