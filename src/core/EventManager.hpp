#pragma once
// Gameplay and presentation news: drops, health, controls, score, notifications, destructions,
// music and sound switches, camera shake and focus.
//
// Components subscribe on activation and unsubscribe the same (target, method) on deactivation:
//   EventManager::OnScoreUpdateEvent.Subscribe<&ScoreTracker::UpdateScore>(this);
// Raises deliver synchronously, in subscription order, to the handlers present at the raise.
// The lists are process-wide and survive scene loads.
#include "core/Event.hpp"
#include "core/GameTypes.hpp"
#include "platform/math/Vec.hpp"

#include <string_view>

class EventManager {
public:
    EventManager() = delete;

    using DropPickUpAction = void(DropType arg);
    using PlayerHealthUpdate = void(float arg);
    using ControlsChange = void(ControlType type);
    /// Damage amount and the world position where it was dealt.
    using DamageUpdate = void(float argDmg, host::Vec3 dmgPos);
    using ScoreUpdate = void(int argScore);
    /// The text is only valid during the call; a handler that keeps it copies it.
    using NotificationTextUpdate = void(std::string_view arg);
    /// `yes` is true when the player destroyed the entity, false when it escaped.
    using ObjectDestruction = void(host::Entity* arg, bool yes);
    using OSTisActive = void(bool newState);
    using SFXisActive = void(bool newState);
    /// Shake duration in seconds.
    using CameraEvent = void(float arg);
    /// Where the camera moves (world units) and the orthographic size it zooms to.
    using CameraFocus = void(host::Vec3 targetPosition, float targetCameraSize);

    static EventOf<DropPickUpAction> OnDropPickupEvent;
    static EventOf<PlayerHealthUpdate> OnPlayerHealthChangeEvent;
    static EventOf<ControlsChange> OnControlsChange;
    static EventOf<DamageUpdate> OnDamageAppliedOnScreenEvent;
    static EventOf<ScoreUpdate> OnScoreUpdateEvent;
    static EventOf<NotificationTextUpdate> OnNotificationTextUpdate;
    static EventOf<ObjectDestruction> OnObjectDestroyedByPlayer;
    static EventOf<OSTisActive> OnOSTstateChange;
    static EventOf<SFXisActive> OnSFXstateChange;
    static EventOf<CameraEvent> OnCameraShakeEvent;
    static EventOf<CameraFocus> OnCameraFocus;

    /// Delivers `arg` to the drop listeners, then raises `UpdateNotification` with the drop
    /// type's name ("Plasma_Spiral", "Fireblast", "Overdrive"). With no drop listener at the
    /// raise, nothing happens at all.
    static void PickUpDrop(DropType arg);
    static void UpdateHealthBar(float healthArg);
    static void ChangeControls(ControlType type);
    static void ReceiveDamage(float argDmg, host::Vec3 dmgPos);
    static void UpdateScore(int argScore);
    static void UpdateNotification(std::string_view arg);
    static void ObjectDestroyed(host::Entity* arg, bool yes);
    static void ChangeOST(bool newState);
    static void ChangeSFX(bool newState);
    static void BeginCameraShake(float duration);
    static void FocusCamera(host::Vec3 targetPosition, float targetCameraSize);
};
