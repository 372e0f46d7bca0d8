#pragma once
// The base of the ship's escorts (Defender, Drone): every frame it keeps about `orbitRadius`
// from the entity it follows, pulling back towards that distance at `orbitRadiusCorrectionSpeed`
// (a spherical interpolation of positions as vectors from the world origin). A lost level
// switches the escort off; a won one leaves it flying.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

class Escort : public host::Component {
public:
    /// The entity followed (a defender circles it); nothing happens while it is not set.
    host::Entity* objectToOrbit = nullptr;
    /// Distance kept from the centre.
    float orbitRadius = 0.3f;
    /// Rate at which the distance is restored, per second.
    float orbitRadiusCorrectionSpeed = 15;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Sets the escort's own activity to the level's outcome.
    void FollowLevelOutcome(bool outcome);

    host::Vec3 orbitDesiredPosition() const { return orbitDesiredPosition_; }

protected:
    /// Before the distance is restored: a defender turns about the centre here.
    virtual void Turn(host::Vec3 /*centre*/, float /*frameTime*/) {}

private:
    host::Vec3 orbitDesiredPosition_;
};
