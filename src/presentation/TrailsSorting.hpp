#pragma once
// Before its first frame: puts its entity's trail into the "Ammo" sorting layer at order 1,
// then gives the entity's body a push of 50 towards −x for one physics step.
#include "platform/scene/Component.hpp"

#include <string>

class TrailsSorting : public host::Component {
public:
    void OnFirstFrame() override;

private:
    std::string sortingLayer = "Ammo";
};
