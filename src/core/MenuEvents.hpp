#pragma once
// The hangar's launch command.
#include "core/Event.hpp"

class MenuEvents {
public:
    /// The player pressed launch in the hangar.
    using LaunchShipDelegate = void();

    EventOf<LaunchShipDelegate> LaunchShipEvent;

    void LaunchShip();
};
