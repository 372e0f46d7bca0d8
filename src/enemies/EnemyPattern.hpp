#pragma once
// A formation: the entity's height and rotation, and one ship per anchor point, `spawnDelay`
// seconds apart. The enemy spawner starts CreatePattern on itself, so stopping the spawner's
// routines also stops a formation that is still sending ships.
#include "platform/math/Vec.hpp"
#include "platform/physics/Bounds2D.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <string>
#include <vector>

namespace host {
class Camera;
}

class EnemyPattern : public host::Component {
public:
    /// Seconds of game time between two ships of the formation.
    float spawnDelay = 0;
    /// Offsets in world units from the formation's start point; one ship per entry, in order.
    std::vector<host::Vec2> anchorPoints;

    /// A frame routine, to be started on the spawner. Start point: just beyond the right edge of
    /// the screen (viewport x 1.1) at this entity's world y. For each anchor point in order: a
    /// copy of `prefab` at start + point (z 0, this entity's rotation), which attacks and flies
    /// left at `speedModifier` world units per second; LevelEvents.SpawnEnemy; then
    /// `spawnDelay` seconds. Ends after the wait that follows the last ship. Ends early, without
    /// a ship, when this formation's entity is destroyed or there is no main camera (logged).
    host::Routine CreatePattern(std::string prefab, float speedModifier);
    /// Where the formation's ships appear: the box around start + every anchor point, grown
    /// by `margin` on each side (room for the hulls); nothing (an empty box at the origin)
    /// without a main camera.
    host::Bounds2D EntryArea(host::Vec2 margin) const;
    /// Seconds from the first ship to the last.
    float SendingTime() const;

private:
    host::Vec3 StartPoint(const host::Camera& camera) const;
};
