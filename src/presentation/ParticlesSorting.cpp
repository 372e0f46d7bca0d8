/*
 * On activation, applies a fixed sorting layer and a configurable order to the particle system, if
 * the entity has one.
 */
#include "presentation/ParticlesSorting.hpp"

#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/Entity.hpp"

void ParticlesSorting::OnActivate() {
    if (auto* particles = entity().Get<host::ParticleSystem>()) {
        particles->SetSortingLayer(sortingLayer);
        particles->sortingOrder = orderInLayer;
    }
}
