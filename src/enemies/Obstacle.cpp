/*
 * Spins the entity by time rather than by frame and destroys it once its trigger contact with the
 * level area ends.
 */
#include "enemies/Obstacle.hpp"

#include "constants/Tags.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

void Obstacle::OnFrame() {
    if (rotation) entity().localRotation += rotationSpeed * clock().deltaTime;
}

void Obstacle::OnTriggerEnd(host::Collider& other) {
    if (other.entity().tag == k::Tags::LEVEL_AREA) scene().Destroy(entity());
}
