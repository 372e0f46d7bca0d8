#pragma once
// Switches on as many of the ship's defenders as the Defenders upgrade level says, before its
// first frame (level n: defenders 0 to n - 1). Level 0 leaves them as the ship's template has them.
#include "platform/scene/Component.hpp"

#include <vector>

class DefendersController : public host::Component {
public:
    /// The defender entities; at least the upgrade's top level of them.
    std::vector<host::Entity*> defenders;

    void OnFirstFrame() override;
};
