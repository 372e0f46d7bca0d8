#include "core/EventManager.hpp"

#include <charconv>

void EventManager::PickUpDrop(DropType arg) {
    // The emptiness that counts is the one at the raise: a listener that leaves during the
    // delivery does not cancel the notification.
    if (OnDropPickupEvent.Empty()) return;
    OnDropPickupEvent.Raise(arg);

    switch (arg) {
    case DropType::PlasmaSpiral: UpdateNotification("Plasma_Spiral"); return;
    case DropType::Fireblast: UpdateNotification("Fireblast"); return;
    case DropType::Overdrive: UpdateNotification("Overdrive"); return;
    }
    // A value outside the declared ones is named by its number, without allocating.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(arg)).ptr;
    UpdateNotification(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void EventManager::UpdateHealthBar(float healthArg) { OnPlayerHealthChangeEvent.Raise(healthArg); }
void EventManager::ChangeControls(ControlType type) { OnControlsChange.Raise(type); }
void EventManager::ReceiveDamage(float argDmg, host::Vec3 dmgPos) { OnDamageAppliedOnScreenEvent.Raise(argDmg, dmgPos); }
void EventManager::UpdateScore(int argScore) { OnScoreUpdateEvent.Raise(argScore); }
void EventManager::UpdateNotification(std::string_view arg) { OnNotificationTextUpdate.Raise(arg); }
void EventManager::ObjectDestroyed(host::Entity* arg, bool yes) { OnObjectDestroyedByPlayer.Raise(arg, yes); }
void EventManager::ChangeOST(bool newState) { OnOSTstateChange.Raise(newState); }
void EventManager::ChangeSFX(bool newState) { OnSFXstateChange.Raise(newState); }
void EventManager::BeginCameraShake(float duration) { OnCameraShakeEvent.Raise(duration); }
void EventManager::FocusCamera(host::Vec3 targetPosition, float targetCameraSize) {
    OnCameraFocus.Raise(targetPosition, targetCameraSize);
}
