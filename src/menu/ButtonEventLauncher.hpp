#pragma once
// The hangar's launch button: its public operation "EventLaunchShip" (bound to the button's
// click in the scene) raises MenuEvents' launch.
#include "platform/scene/Component.hpp"

class ButtonEventLauncher : public host::Component {
public:
    ButtonEventLauncher();
    void EventLaunchShip();
};
