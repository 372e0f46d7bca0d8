#pragma once
// The Fireblast power-up, on an entity of the player's ship: its pick-up fires a ring of
// `volleys` bolts from this entity in one frame, 720 / volleys degrees apart (two turns, so two
// bolts on each direction).
#include "platform/time/Routine.hpp"
#include "player/PowerUpVolley.hpp"

class Fireblast : public PowerUpVolley {
public:
    /// Starts the blast for a Fireblast pick-up.
    void LaunchSpiral(DropType type) override;

private:
    host::Routine Blast();

    int volleys_ = 20;  // bolts in the ring
    float speed_ = 20;  // launch force of each bolt
};
