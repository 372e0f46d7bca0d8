/*
 * Keeps an escort at its distance from the entity it follows, and listens for the level's outcome
 * only while active. Each frame Turn moves it first, then the spacing is corrected from the new
 * position.
 */
#include "player/Escort.hpp"

#include "core/LevelEvents.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

void Escort::OnActivate() { Service<LevelEvents>().OnLevelFinish.Subscribe<&Escort::FollowLevelOutcome>(this); }

void Escort::OnDeactivate() { Service<LevelEvents>().OnLevelFinish.Unsubscribe<&Escort::FollowLevelOutcome>(this); }

void Escort::FollowLevelOutcome(bool outcome) { entity().SetActive(outcome); }

void Escort::OnFrame() {
    if (!objectToOrbit) return;
    const float t = clock().deltaTime;
    const host::Vec3 centre = objectToOrbit->position();
    Turn(centre, t);
    host::Vec3 away = entity().position() - centre;
    const float distance = away.Magnitude();
    // On the centre itself there is no direction: the escort steps out straight ahead.
    away = distance > 1e-6f ? away / distance : host::Vec3{1, 0, 0};
    // With the centre at (0, 0), the escort at (3, 4) and a radius of 1, this gives (0.6, 0.8).
    orbitDesiredPosition_ = centre + away * orbitRadius;
    entity().SetPosition(host::Slerp(entity().position(), orbitDesiredPosition_, orbitRadiusCorrectionSpeed * t));
}
