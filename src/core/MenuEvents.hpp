#pragma once
// The hangar's launch command.
#include "core/Event.hpp"

class MenuEvents {
public:
    MenuEvents() = delete;

    /// The player pressed launch in the hangar.
    using LaunchShipDelegate = void();

    static EventOf<LaunchShipDelegate> LaunchShipEvent;

    static void LaunchShip();
};
