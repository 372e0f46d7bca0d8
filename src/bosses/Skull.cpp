/*
 * Starts the phase cycle when the boss is ready; PlayPhases then runs the moves, which share the
 * cannons and the Boss's movement routines. The two holds wait for their travel to finish before
 * firing, whereas Roam fires from its first moment. Each move ends with FireOnThenRest, so the
 * next begins only after the rest.
 */
#include "bosses/Skull.hpp"

#include "bosses/Boss.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

namespace {
constexpr float kTravelSpeed = 4;  // world units per second to a hold point
constexpr float kRoamSpeed = 2;    // world units per second
}  // namespace

void Skull::OnCreate() {
    PreparePhases(scene(), phases);
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    animator_ = entity().Get<host::Animator>();
}

void Skull::OnFrame() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    // Set before the routine starts, so OnFrame starts the cycle only once.
    state = State::Combat;
    StartRoutine(PlayPhases(*boss_, *this));
}

void Skull::OnDeactivate() {
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_SKULL_DEFEATED);
}

host::Routine Skull::HoldTop(const Phase& p) {
    co_await boss_->MoveToScreenPosition(0.8f, 0.8f, kTravelSpeed);
    // Waiting for the arrival above is what keeps the eyes silent on the way.
    FireShots(entity().name, cannons, p.shots);
    boss_->Announce("eyes fire");
    co_await boss_->Wait(p.length);
    co_await FireOnThenRest(*boss_, cannons, p);
}

host::Routine Skull::Roam(const Phase& p) {
    host::Log::Info("Attack 2");
    FireShots(entity().name, cannons, p.shots);
    boss_->Announce("head fires");
    co_await boss_->FreeMovement(p.length, kRoamSpeed);
    host::Log::Info("Attack 2 ended");
    co_await FireOnThenRest(*boss_, cannons, p);
}

host::Routine Skull::HoldBottom(const Phase& p) {
    co_await boss_->MoveToScreenPosition(0.8f, 0.2f, kTravelSpeed);
    // The mouth opens on arrival and before the shots, so the jaw does not fire through a closed
    // mouth.
    SetMouthTrigger("OpenMouth");
    host::Log::Info("Attack 3");
    FireShots(entity().name, cannons, p.shots);
    boss_->Announce("jaw fires");
    co_await boss_->Wait(p.length);
    co_await FireOnThenRest(*boss_, cannons, p);  // the mouth stays open through the rest
    SetMouthTrigger("CloseMouth");
}

void Skull::SetMouthTrigger(const char* trigger) {
    // Without an Animator the phase plays on, just without the mouth's movement.
    if (animator_) animator_->SetTrigger(trigger);
}
