#pragma once
// One of Marduk's sectors: references to its parts, set by the template. The sector entity
// carries its own Health; its parts are its children, so they go dark with it when it falls.
#include "platform/scene/Component.hpp"

#include <vector>

namespace host {
class Entity;
}

class MardukSector : public host::Component {
public:
    /// Carries a DroneSilo.
    host::Entity* droneSilo = nullptr;
    /// Carries a LaserSilo that drives `laserCannon`.
    host::Entity* laserSilo = nullptr;
    /// Carries the LaserTurretControl whose beam the silo fires.
    host::Entity* laserCannon = nullptr;
    /// Each carries a PatternEmitter.
    std::vector<host::Entity*> turrets;
};
