/*
 * Shake requests heard while the component is active each lift the entity by a small random amount
 * along y.
 */
#include "presentation/Camera_Control.hpp"

#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "platform/scene/Entity.hpp"

void Camera_Control::OnActivate() { EventManager::OnCameraShakeEvent.Subscribe<&Camera_Control::ShakeCamera>(this); }

void Camera_Control::OnDeactivate() {
    EventManager::OnCameraShakeEvent.Unsubscribe<&Camera_Control::ShakeCamera>(this);
}

void Camera_Control::OnFirstFrame() { transform_ = &entity(); }

void Camera_Control::ShakeCamera(float /*shakeDuration*/) {
    if (shakeAmt_ <= 0) return;
    // The subscription is made on activation, so a request can come before OnFirstFrame has stored
    // the entity.
    if (!transform_) transform_ = &entity();
    const float r = GameRandom(engine()).Range(5.0f, 10.0f);
    host::Vec3 p = transform_->position();
    // A draw of 7 lifts the entity by 0.07.
    p.y += r / 100;
    transform_->SetPosition(p);
}
