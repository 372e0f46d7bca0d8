/*
 * Starts the phase cycle once the boss is ready and lets each move fire its row's shots, move or
 * wait, then finish through Close. The armour runs independently of the cycle: parts report their
 * destruction through ArmorDestroyed, which may happen in the middle of a phase.
 */
#include "bosses/Shamash.hpp"

#include "bosses/Boss.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <algorithm>

namespace {
constexpr float kRoamSpeed = 1;        // world units per second
constexpr float kBounceFactor = 1.2f;  // velocity factor of every bounce
}  // namespace

void Shamash::OnCreate() {
    PreparePhases(scene(), phases);
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    animator_ = entity().Get<host::Animator>();
}

void Shamash::OnFrame() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    // Leaving Idle keeps later frames from starting a second cycle.
    state = State::Combat;
    StartRoutine(PlayPhases(*boss_, *this));
}

void Shamash::OnDeactivate() {
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_SHAMASH_DEFEATED);
}

host::Routine Shamash::Roam(const Phase& p) {
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->FreeMovement(p.length, kRoamSpeed);
    co_await Close(p);
}

host::Routine Shamash::Bounce(const Phase& p) {
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->NoidMovement(p.length, kBounceFactor);
    co_await Close(p);
}

host::Routine Shamash::Aim(const Phase& p) {
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->Wait(p.length);
    co_await Close(p);
}

host::Routine Shamash::Close(const Phase& p) {
    co_await FireOnThenRest(*boss_, cannons, p);
    // Set after the rest, so the animation changes as the next phase is due, not when the guns
    // fall silent.
    if (animator_) animator_->SetTrigger("NextState");
}

// Slots are emptied, not erased, and the non-null ones counted: of three parts, the first two
// losses leave 2 and 1 standing, and the third leaves 0 and lifts the invulnerability. `armorPart`
// must not be null, since its name is read.
void Shamash::ArmorDestroyed(host::Entity* armorPart) {
    std::replace(armorParts.begin(), armorParts.end(), armorPart, static_cast<host::Entity*>(nullptr));
    const auto standing = std::count_if(armorParts.begin(), armorParts.end(), [](host::Entity* p) { return p != nullptr; });
    if (boss_) boss_->Announce("armour " + armorPart->name + " destroyed");
    if (standing > 0 || !health_) return;
    health_->isInvulnerable = false;
    if (boss_) boss_->Announce("armour gone");
}
