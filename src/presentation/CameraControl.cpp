/*
 * Answers each shake request by raising the entity from wherever it stands now, so nudges add up
 * unless something else resets its position.
 */
#include "presentation/CameraControl.hpp"

#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "platform/scene/Entity.hpp"

void CameraControl::OnActivate() { EventManager::OnCameraShakeEvent.Subscribe<&CameraControl::ShakeCamera>(this); }

void CameraControl::OnDeactivate() {
    EventManager::OnCameraShakeEvent.Unsubscribe<&CameraControl::ShakeCamera>(this);
}

void CameraControl::OnFirstFrame() { transform_ = &entity(); }

void CameraControl::ShakeCamera(float /*shakeDuration*/) {
    if (shakeAmt_ <= 0) return;
    // A request may arrive after activation but before the first frame has set the pointer.
    if (!transform_) transform_ = &entity();
    const float r = GameRandom(engine()).Range(5.0f, 10.0f);
    host::Vec3 p = transform_->position();
    p.y += r / 100;
    transform_->SetPosition(p);
}
