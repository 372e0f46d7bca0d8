/*
 * Lets scene data raise the launch event by calling an operation by name.
 */
#include "menu/ButtonEventLauncher.hpp"

#include "core/MenuEvents.hpp"

ButtonEventLauncher::ButtonEventLauncher() { Expose("EventLaunchShip", &ButtonEventLauncher::EventLaunchShip); }

void ButtonEventLauncher::EventLaunchShip() { Service<MenuEvents>().LaunchShip(); }
