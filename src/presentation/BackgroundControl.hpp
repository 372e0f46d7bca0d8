#pragma once
// One tile of the level's endless backdrop. Every physics step it slides along x by
// `camera_SPD` world units per second, on a grid of 1/4096 unit, so that neighbours stay
// exactly one tile width apart. When it first overlaps the camera's view trigger (the
// collider on the entity tagged "MainCamera", or on the rig that entity rides on, which covers
// the view) it spawns the next tile edge to edge on its right, if `spawnNew`; 10 seconds of
// game time after its contact with that collider ended it destroys itself. So the strip renews
// itself and holds only the tiles near the view. The trigger must not shake with the camera.
//
// The next tile is a new copy of the template this tile was made from, at x = 2R − X (R the
// largest x of this tile's collider, X its position; one tile width to the right for a tile
// centred on its position), with this tile's y, z, rotation, name, parent, local scale and
// fields. A tile without a collider or not made from a template spawns nothing (logged once).
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

class BackgroundControl : public host::Component {
public:
    /// Scroll speed along x, world units per second (negative: to the left).
    float camera_SPD = -2;
    /// Whether this tile spawns the next one.
    bool spawnNew = true;

    /// Seconds of game time a tile lives on after leaving the camera's collider.
    static constexpr float kLingerSeconds = 10;

    void OnPhysicsStep() override;
    void OnTriggerBegin(host::Collider& other) override;
    void OnTriggerEnd(host::Collider& other) override;

private:
    void SpawnNext();
    host::Routine DestroyLater();

    bool warned_ = false;
};
