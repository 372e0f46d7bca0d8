#pragma once
// A drone: keeps about 0.3 units from the entity it follows (set on the template) and trails it
// without circling. It flies free of the ship's transform, so a line of drones, each following
// the one before, trails the ship like a tail.
#include "player/Escort.hpp"

class Drone : public Escort {
public:
    /// Takes the drone off its parent where it stands, so it trails instead of being carried.
    void OnFirstFrame() override;
    /// The level's outcome: a lost level switches the drone off.
    void DeactivateDrones(bool outcome) { FollowLevelOutcome(outcome); }
};
