/*
 * Starts the phase cycle when the boss is ready and plays its moves through the Boss's movement
 * routines. The turn left by SpinAtCentre carries over into later phases until SweepUpAndDown
 * resets it.
 */
#include "bosses/Spinner.hpp"

#include "bosses/Boss.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

namespace {
constexpr float kTravelSpeed = 4;  // world units per second to a screen point
constexpr float kSweepSpeed = 1;   // world units per second
constexpr float kRoamSpeed = 0.5f;
}  // namespace

void Spinner::OnCreate() {
    PreparePhases(scene(), phases);
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
}

void Spinner::OnFrame() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    state = State::Combat;
    StartRoutine(PlayPhases(*boss_, *this));
}

void Spinner::OnDeactivate() {
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_SPINNER_DEFEATED);
}

host::Routine Spinner::SweepUpAndDown(const Phase& p) {
    // Squares up from the turn of the centre while it climbs; ends at once when already upright.
    StartRoutine(boss_->ResetRotation());
    co_await boss_->MoveToScreenPosition(0.8f, 0.8f, kTravelSpeed);
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->TopDownMovement(p.length, kSweepSpeed);
    co_await FireOnThenRest(*boss_, cannons, p);
}

host::Routine Spinner::Roam(const Phase& p) {
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->FreeMovement(p.length, kRoamSpeed);
    co_await FireOnThenRest(*boss_, cannons, p);
}

host::Routine Spinner::SpinAtCentre(const Phase& p) {
    // The turns are spread over `length` and `more` together: 2 turns with 6 s and 2 s give 720 /
    // 8 = 90 degrees per second, 540 degrees in the first part and 180 in the second.
    const float degreesPerSecond = centreTurns * 360 / p.firing();
    co_await boss_->MoveToScreenPosition(0.5f, 0.5f, kTravelSpeed);
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->RotateAroundSelf(p.length, degreesPerSecond);
    // The spin has to go on through `more` to complete its turns, so this move stops its shots and
    // rests by itself instead of using FireOnThenRest.
    co_await boss_->RotateAroundSelf(p.more, degreesPerSecond);
    StopShots(cannons, p.shots);
    co_await boss_->Wait(p.rest);
}
