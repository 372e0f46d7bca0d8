#pragma once
// The small core around the cockpit where enemy fire hurts the player's ship, on a child of the
// ship tagged "PlayerCore". Bullets and beams meet only this core; hulls, asteroids, coins and
// pick-ups still meet the ship's own hull collider.
//
// Its size: a circle of radius 0.06 world units, 0.12 across on a world 10 units high — 1.2 % of
// the screen's height, some 13 pixels on a 1080-pixel screen, a tenth of the 1.2-unit hull and
// smaller than the smallest bullet's collider, so a bullet that visibly misses the dot misses.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

class Health;

class HurtCore : public host::Component {
public:
    static constexpr float kRadius = 0.06f;
    /// Where the core sits in the ship's local units: under the canopy.
    static constexpr host::Vec2 kOffset{0.16f, 0.05f};

    /// The Health of the ship the core belongs to (its parent), or null.
    Health* ShipHealth() const;
    /// The Health a hit on `target` takes from: the entity's own, or, for a ship's hurt core,
    /// the ship's.
    static Health* HealthOf(host::Entity& target);
};
