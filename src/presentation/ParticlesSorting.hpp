#pragma once
// Puts its entity's particle system into a sorting layer and order on activation, so particles
// draw with the ships instead of behind the backdrop.
#include "platform/scene/Component.hpp"

#include <string>

class ParticlesSorting : public host::Component {
public:
    /// Order within the layer.
    int orderInLayer = 0;

    void OnActivate() override;

private:
    std::string sortingLayer = "Ships";
};
