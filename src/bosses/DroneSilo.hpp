#pragma once
// A silo that launches drones (MardukDrone) from its own position. It keeps the drones it made
// and sends out an idle one again (with its health restored) before it builds a new copy of the
// template, so at most `maxDrones` of its drones fly at once. Drones fly at the scene's root:
// they live on when their silo falls.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

#include <string>
#include <vector>

class DroneSilo : public host::Component {
public:
    /// Template of the drone (scene data).
    std::string drone;
    /// Drones of this silo flying at once, at most.
    int maxDrones = 6;

    /// Sends out one drone; false when all `maxDrones` are flying or the template is missing.
    bool Launch();
    /// Launches `count` drones, `spacing` seconds of game time apart (the first at once).
    void Burst(int count, float spacing);
    /// Every drone of this silo still flying burns out at once (its death effect, no kill).
    void Recall();
    /// Drones of this silo flying now.
    int flying() const;
    /// Drones sent out since the start.
    int launched() const { return launched_; }

private:
    host::Routine BurstRoutine(int count, float spacing);

    std::vector<host::EntityRef> drones_;
    int launched_ = 0;
};
