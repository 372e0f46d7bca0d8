/*
 * Passes the launch command to the handlers of one process-wide event.
 */
#include "core/MenuEvents.hpp"

constinit EventOf<MenuEvents::LaunchShipDelegate> MenuEvents::LaunchShipEvent;

void MenuEvents::LaunchShip() { LaunchShipEvent.Raise(); }
