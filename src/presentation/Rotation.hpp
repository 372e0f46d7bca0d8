#pragma once
// Spins its entity about its own z axis, one turn per second of game time, counter-clockwise.
#include "platform/scene/Component.hpp"

class Rotation : public host::Component {
public:
    void OnFrame() override;
};
