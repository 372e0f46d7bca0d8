#pragma once
// Switches on as many of the ship's drones as the Drones upgrade level says, before its first
// frame (level n: drones 0 to n - 1). Level 0 leaves them as the ship's template has them.
#include "platform/scene/Component.hpp"

#include <vector>

class DronesController : public host::Component {
public:
    /// The drone entities; at least the upgrade's top level of them.
    std::vector<host::Entity*> drones;

    void OnFirstFrame() override;
};
