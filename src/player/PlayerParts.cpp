/*
 * Turns one announced level state into a camera-shake request, with the subscription held from
 * activation to deactivation so that an inactive component asks for nothing.
 */
#include "player/PlayerParts.hpp"

#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"

void PlayerParts::OnActivate() { Service<LevelEvents>().OnStateUpdate.Subscribe<&PlayerParts::ChangeBehavior>(this); }

void PlayerParts::OnDeactivate() { Service<LevelEvents>().OnStateUpdate.Unsubscribe<&PlayerParts::ChangeBehavior>(this); }

void PlayerParts::ChangeBehavior(LevelStates state) {
    if (state == LevelStates::initializing) Service<EventManager>().BeginCameraShake(3.5f);
}
