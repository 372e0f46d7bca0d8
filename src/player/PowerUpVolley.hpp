#pragma once
// The base of the power-up volleys on the player's ship (PlasmaSpiral, Fireblast): it hears the
// pick-ups while active and fires bolts from its entity. A bolt is a copy from the pool
// "Fireblast - Ammo", turned, moved to the entity, switched on and pushed along its heading by an
// ordinary force for one physics step.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

#include <string_view>

class Pools;

inline constexpr std::string_view kFireblastAmmo = "Fireblast - Ammo";

class PowerUpVolley : public host::Component {
public:
    /// The pools; found by tag before the first frame when not set.
    Pools* pools = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// Starts the volley for this class's pick-up type; other types are ignored.
    virtual void LaunchSpiral(DropType type) = 0;

    /// The heading of a turn of `degrees`, in [0, 360).
    static float Heading(float degrees);

protected:
    /// One bolt turned by `degrees`; false (with one warning per volley) when the pool has none.
    bool Fire(float degrees, float force);

private:
    bool warned_ = false;
};
