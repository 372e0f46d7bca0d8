#pragma once
// A defender: circles its parent (the ship) at `orbitRoationSpeed` degrees per second, about
// `orbitRadius` out, turning with its orbit. Its template gives it the tag "Defender" and a
// Health, so enemy bullets that touch it are spent on it.
#include "player/Escort.hpp"

class Defender : public Escort {
public:
    /// Orbit speed, degrees per second.
    float orbitRoationSpeed = 300;

    /// Circles its parent.
    void OnFirstFrame() override;
    /// The level's outcome: a lost level switches the defender off.
    void DeactivateDefenders(bool outcome) { FollowLevelOutcome(outcome); }

protected:
    void Turn(host::Vec3 centre, float frameTime) override;
};
