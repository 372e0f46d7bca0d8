#pragma once
// A stand-in for the enemy spawner, for the headless demo and tests: while the level run is in
// `waves` it keeps `targets` ships of `targetTemplate` in play. Each flies in from beyond the
// right edge of the screen and then wanders between random points in the right part of the
// screen, so the guns have something to shoot. It numbers them ("Target Ship 3"), announces each
// spawn, and removes its ships once they were destroyed (Health switches them off). They never
// escape.
#include "core/GameTypes.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

class TargetDrill : public host::Component {
public:
    /// The template of the ships (scene data).
    std::string targetTemplate;
    /// Ships kept in play during `waves`.
    int targets = 3;
    /// Seconds of game time between two spawns.
    float spawnInterval = 1.5f;
    /// World units per second.
    float speed = 2.5f;
    /// The viewport box the ships wander in.
    float minX = 0.55f, maxX = 0.92f, minY = 0.12f, maxY = 0.88f;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void StartDrill(LevelStates state);
    /// Ships in play now.
    int live() const { return static_cast<int>(ships_.size()); }

private:
    struct Ship {
        host::EntityRef entity;
        host::Vec3 goal;
    };
    void Spawn();
    host::Vec3 RandomGoal() const;

    std::vector<Ship> ships_;
    bool drilling_ = false;
    double nextSpawn_ = 0;
    int spawned_ = 0;
};
