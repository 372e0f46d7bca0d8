/*
 * Passes the launch command on to the handlers of LaunchShipEvent.
 */
#include "core/MenuEvents.hpp"

void MenuEvents::LaunchShip() { LaunchShipEvent.Raise(); }
