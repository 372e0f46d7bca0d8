#pragma once
// Switches on as many of the ship's guns as the MainGun upgrade level says, before its first
// frame: level n keeps blasters 0 to n - 1 active and switches off the rest up to the upgrade's
// top level. A profile without the record (level 0) leaves the guns as they are.
#include "platform/scene/Component.hpp"

#include <vector>

class BlastersController : public host::Component {
public:
    /// The gun entities, in the order in which they come into use; at least the upgrade's top
    /// level of them.
    std::vector<host::Entity*> blasters;

    void OnFirstFrame() override;
};
