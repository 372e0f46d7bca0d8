/*
 * Activation resets the age and fixes a flight direction; each frame then moves, turns and fades
 * the entity until its lifetime ends.
 */
#include "presentation/Debris.hpp"

#include "platform/math/Vec.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

void Debris::OnActivate() {
    age_ = 0;
    const float radians = entity().rotation() * std::numbers::pi_v<float> / 180;
    // Stored once because the spin changes the rotation every frame and would otherwise bend the
    // path.
    heading_ = {std::cos(radians), std::sin(radians)};
    if (auto* sprite = entity().Get<host::SpriteRenderer>()) sprite->color.a = 1;
}

void Debris::OnFrame() {
    const float dt = clock().deltaTime;
    age_ += dt;
    // Returning here also keeps a lifetime of 0 from reaching the division in the fade below.
    if (age_ >= lifetime) {
        entity().SetActive(false);
        return;
    }
    const host::Vec3 at = entity().position();
    entity().SetPosition({at.x + heading_.x * speed * dt, at.y + heading_.y * speed * dt, at.z});
    entity().SetRotation(entity().rotation() + spin * dt);
    if (auto* sprite = entity().Get<host::SpriteRenderer>()) sprite->color.a = std::clamp(1 - age_ / lifetime, 0.0f, 1.0f);
}
