#pragma once
// A pooled coin. It glides from the wreck to its landing point, then drifts left until it leaves
// the view and returns to its pool. The first touch of the player's ship adds 1 to the coin
// balance; the coin then flies into the ship and returns to its pool.
//
// A boss's coins skip the glide and fly to the ship at once; each counts once, when it reaches
// the ship (without a ship they land at once and wait to be touched like any other coin).
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

class Coin : public host::Component {
public:
    /// The ship the coin flies to; empty while nobody has picked it up.
    host::EntityRef player;

    /// Starts the glide to `spawnPosition`.
    void SetPos(host::Vec3 spawnPosition);
    /// Moves towards `spawnPosition` at 2 units per second until it arrives or is picked up.
    host::Routine GoToSpawn(host::Vec3 spawnPosition);
    /// Parks the coin at (0, 100), forgets the ship and switches it off: free in its pool.
    void Reset();
    /// A boss's coin: landed and flying to `ship` at once, counted when it arrives.
    void DroppedFromBoss(host::Entity* ship);

    bool spawned() const { return spawned_; }

    void OnFrame() override;
    void OnBecameInvisible() override;
    void OnTriggerBegin(host::Collider& other) override;

private:
    /// Adds one coin to the balance and announces it.
    void Count();

    bool spawned_ = false;
    bool countOnArrival_ = false;
};
