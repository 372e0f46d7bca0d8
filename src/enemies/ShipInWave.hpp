#pragma once
// One ship of a wave (WavesControl): the ship's own copy, the seconds until it is released, its
// attack flag and its flight direction. A plain object owned by its wave.
//
// Life of a record: waiting (ship inactive, timestamp above 0), due (ReadyToSpawn counted the
// timestamp down to 0 or below), released (Activate), dead (Deactivate). A record retired before
// it was due is dead too and is no longer counted down, so it never reports SpawnedAndDied.
#include "platform/math/Vec.hpp"
#include "platform/scene/EntityRef.hpp"

namespace host {
class Entity;
struct Clock;
}  // namespace host

class ShipInWave {
public:
    /// Stores the four values and switches the ship off until its release.
    ShipInWave(host::Entity& prefab, float shipSpawnTimestamp, bool willAttack, host::Vec2 direction);

    /// The ship: a copy made from a template (null once that copy was destroyed).
    host::EntityRef prefab;
    /// Seconds of game time until the release; counted down by ReadyToSpawn.
    float shipSpawnTimestamp;
    /// Passed to the ship's Enemy.InitializeShip on release.
    bool willAttack;
    bool isDead = false;
    /// Unit flight direction, the ship's velocity on release (1 world unit per second).
    host::Vec2 direction;
    /// The group of the wave the ship belongs to: the ships of one group share it, their entry
    /// point and their direction.
    int group = 0;

    /// Counts the timestamp down by the frame's delta (scaled game time) and tells whether it
    /// has reached 0; a dead record is left as it is and answers false. Once per frame.
    bool ReadyToSpawn();
    /// Switches the ship on and hands it its attack flag and velocity (Enemy.InitializeShip).
    void Activate();
    /// Retires the record and switches the ship off.
    void Deactivate();
    /// Due and dead.
    bool SpawnedAndDied() const { return shipSpawnTimestamp <= 0 && isDead; }

private:
    const host::Clock* clock_;
};
