#include "player/Controls.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Relative mode keeps the ship's target inside this viewport box (2 % from the left edge, 5 %
// from the others).
constexpr float kBoxLeft = 0.02f, kBoxRight = 0.95f, kBoxBottom = 0.05f, kBoxTop = 0.95f;
// Relative mode repeats the finger's movement this many times over at 100 % sensitivity.
constexpr float kRelativeGain = 10;

/// `world` moved into the box of the screen that Relative mode and the keys keep the ship in.
host::Vec3 InsideBox(const host::Camera& camera, host::Vec3 world) {
    host::Vec3 v = camera.WorldToViewportPoint(world);
    v.x = std::clamp(v.x, kBoxLeft, kBoxRight);
    v.y = std::clamp(v.y, kBoxBottom, kBoxTop);
    return camera.ViewportToWorldPoint(v);
}

}  // namespace

void Controls::OnActivate() {
    Service<LevelEvents>().OnNewLevelCreate.Subscribe<&Controls::GetLevel>(this);
    Service<EventManager>().OnControlsChange.Subscribe<&Controls::ChangeControls>(this);
    controlType = Service<PrefsManager>().Control();
    fingerLead = PlayerOptions::FingerLeadUnits(Service<PrefsManager>());
    relativeGain = kRelativeGain * static_cast<float>(PlayerOptions::SensitivityPercent(Service<PrefsManager>())) / 100.0f;
}

void Controls::OnDeactivate() {
    Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&Controls::GetLevel>(this);
    Service<EventManager>().OnControlsChange.Unsubscribe<&Controls::ChangeControls>(this);
}

void Controls::OnFirstFrame() {
    startingPos_ = {};
    previousPos_ = {};
    animator_ = entity().Get<host::Animator>();
    transform_ = &entity();
}

void Controls::OnPhysicsStep() {
    if (!transform_) transform_ = &entity();
    if (!level_ || (level_->state != LevelStates::initializing && level_->state != LevelStates::start))
        Movement_Control();
    else
        tracking_ = false;  // a press held through these states starts where the finger is then
    pressPending_ = false;
    const float step = clock().deltaTime;
    const host::Vec3 now = transform_->position();
    if (animator_ && step > 0) animator_->SetFloat("Speed", (now.y - previousPos_.y) / step);
    previousPos_ = now;
}

void Controls::OnFrame() {
    // A release and the next press may both fall in frames without a physics step; the next
    // Relative step must still start from this press, not from the finger of the last one.
    const host::Input* input = engine().Find<host::Input>();
    if (!input || !input->pointerPressed()) return;
    pressPending_ = true;
    pressAt_ = input->pointerPosition();
}

void Controls::Movement_Control() {
    const host::Input* input = engine().Find<host::Input>();
    if (!input || !input->pointerHeld()) {
        tracking_ = false;
        if (input) Key_Control(input->direction());
        return;
    }
    keyTargetSet_ = false;  // the pointer takes over from the keys
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) return;

    const host::Vec2 screen = input->pointerPosition();
    const host::Vec3 finger = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const host::Vec3 ship = transform_->position();
    host::Vec3 target;
    if (controlType == Type::Absolute) {
        target = finger + host::Vec3{fingerLead, 0, 0};
        tracking_ = false;
    } else {
        // The finger moved from where it was at the previous step of this press; a press starts
        // from where the finger went down, also when the frame it began in had no physics step;
        // a press that began in another mode starts here, with no movement.
        host::Vec2 from = screen;
        if (!input->pointerPressed() && pressPending_)
            from = pressAt_;
        else if (!input->pointerPressed() && tracking_)
            from = startScreen_;
        // Both ends of the finger's movement are converted by the camera as it is now, so a
        // shaking camera steers nothing.
        const host::Vec3 moved = finger - camera->ScreenToWorldPoint({from.x, from.y, 0});
        target = InsideBox(*camera, ship + moved * relativeGain);
        startingPos_ = finger;
        startScreen_ = screen;
        tracking_ = true;
    }

    const float t = std::clamp(clock().deltaTime * player_Speed_, 0.0f, 1.0f);
    transform_->SetPosition({std::lerp(ship.x, target.x, t), std::lerp(ship.y, target.y, t), 0});
}

void Controls::Key_Control(host::Vec2 direction) {
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) return;
    const host::Vec3 ship = transform_->position();
    const float dt = clock().deltaTime;
    const host::Vec3 step = host::Vec3{direction.x, direction.y, 0} * (keySpeed * dt);
    if (controlType == Type::Relative) {
        keyTargetSet_ = false;
        if (direction != host::Vec2{}) transform_->SetPosition(InsideBox(*camera, ship + step));
        return;
    }
    if (!keyTargetSet_) {
        if (direction == host::Vec2{}) return;
        keyTarget_ = ship;
        keyTargetSet_ = true;
    }
    keyTarget_ = InsideBox(*camera, keyTarget_ + step);
    const float t = std::clamp(dt * player_Speed_, 0.0f, 1.0f);
    transform_->SetPosition({std::lerp(ship.x, keyTarget_.x, t), std::lerp(ship.y, keyTarget_.y, t), 0});
}

void Controls::OnTriggerBegin(host::Collider& other) {
    const std::string& tag = other.entity().tag;
    if (tag != k::Tags::ENEMY && tag != k::Tags::OBSTACLE) return;
    if (Health* health = entity().Get<Health>()) health->TakeDamage(1);
}
