#pragma once
// Gameplay and presentation news: drops, health, controls, score, notifications, destructions,
// music and sound switches, camera shake and focus.
//
// Components subscribe on activation and unsubscribe the same (target, method) on deactivation:
//   EventManager::OnScoreUpdateEvent.Subscribe<&ScoreTracker::UpdateScore>(this);
// Raises deliver synchronously, in subscription order, to the handlers present at the raise.
// One per engine (engine.Service<EventManager>()); the lists survive scene loads.
#include "core/Event.hpp"
#include "core/GameTypes.hpp"
#include "platform/math/Vec.hpp"

#include <string_view>

class EventManager {
public:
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

    EventOf<DropPickUpAction> OnDropPickupEvent;
    EventOf<PlayerHealthUpdate> OnPlayerHealthChangeEvent;
    EventOf<ControlsChange> OnControlsChange;
    EventOf<DamageUpdate> OnDamageAppliedOnScreenEvent;
    EventOf<ScoreUpdate> OnScoreUpdateEvent;
    EventOf<NotificationTextUpdate> OnNotificationTextUpdate;
    EventOf<ObjectDestruction> OnObjectDestroyedByPlayer;
    EventOf<OSTisActive> OnOSTstateChange;
    EventOf<SFXisActive> OnSFXstateChange;
    EventOf<CameraEvent> OnCameraShakeEvent;
    EventOf<CameraFocus> OnCameraFocus;

    /// Delivers `arg` to the drop listeners, then raises `UpdateNotification` with the drop
    /// type's name ("Plasma_Spiral", "Fireblast", "Overdrive"). With no drop listener at the
    /// raise, nothing happens at all.
    void PickUpDrop(DropType arg);
    void UpdateHealthBar(float healthArg);
    void ChangeControls(ControlType type);
    void ReceiveDamage(float argDmg, host::Vec3 dmgPos);
    void UpdateScore(int argScore);
    void UpdateNotification(std::string_view arg);
    void ObjectDestroyed(host::Entity* arg, bool yes);
    void ChangeOST(bool newState);
    void ChangeSFX(bool newState);
    void BeginCameraShake(float duration);
    void FocusCamera(host::Vec3 targetPosition, float targetCameraSize);
};
