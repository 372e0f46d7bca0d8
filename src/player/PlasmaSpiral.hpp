#pragma once
// The PlasmaSpiral power-up, on an entity of the player's ship: its pick-up fires two spirals
// of `volleys` bolts from this entity, one turning up and one turning down, both starting
// straight ahead, a bolt each 0.03 s and 720 / volleys degrees apart (two turns each).
#include "platform/time/Routine.hpp"
#include "player/PowerUpVolley.hpp"

class PlasmaSpiral : public PowerUpVolley {
public:
    /// Starts both spirals in this frame for a PlasmaSpiral pick-up.
    void LaunchSpiral(DropType type) override;

private:
    host::Routine Spiral(float sense);

    int volleys_ = 30;  // bolts per spiral
    float speed_ = 30;  // launch force of each bolt
};
