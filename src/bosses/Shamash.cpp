#include "bosses/Shamash.hpp"

#include "bosses/Boss.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <algorithm>
#include <string_view>

namespace {
// FreeMovement: roam, then hold with the core cannon still firing.
constexpr float kRoamTime = 12;   // seconds
constexpr float kRoamSpeed = 1;   // world units per second
constexpr float kRoamHold = 2;    // seconds
// Arkanoid: bounce, then rest, both cannons silent.
constexpr float kBounceTime = 10;      // seconds
constexpr float kBounceFactor = 1.2f;  // velocity factor of every bounce
constexpr float kBounceRest = 2;       // seconds
// Aiming: the barrel fires, then a beat of silence.
constexpr float kAimTime = 8;   // seconds
constexpr float kAimRest = 1;   // seconds
}  // namespace

void Shamash::OnCreate() {
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    animator_ = entity().Get<host::Animator>();
}

void Shamash::OnFrame() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    state = State::Combat;
    Behave();
}

void Shamash::OnDeactivate() {
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_SHAMASH_DEFEATED);
}

void Shamash::Behave() {
    static constexpr std::array<std::string_view, 3> kNames = {"phase FreeMovement", "phase Arkanoid", "phase Aiming"};
    boss_->Announce(kNames[static_cast<int>(phase)]);
    switch (phase) {
    case Phase::FreeMovement: Roam(); break;
    case Phase::Arkanoid: Bounce(); break;
    case Phase::Aiming: Aim(); break;
    }
}

void Shamash::Roam() {
    Fire(coreCannon, ShamashAttack_1);
    StartRoutine(boss_->FreeMovement(kRoamTime, kRoamSpeed, Boss::Then([this] {
        StartRoutine(boss_->Wait(kRoamHold, Boss::Then([this] {
            coreCannon->Stop();
            NextPhase();
        })));
    })));
}

void Shamash::Bounce() {
    coreCannon->Stop();
    barrelCannon->Stop();
    StartRoutine(boss_->NoidMovement(kBounceTime, kBounceFactor, Boss::Then([this] {
        StartRoutine(boss_->Wait(kBounceRest, Boss::Then([this] { NextPhase(); })));
    })));
}

void Shamash::Aim() {
    Fire(barrelCannon, ShamashAttack_2);
    StartRoutine(boss_->Wait(kAimTime, Boss::Then([this] {
        barrelCannon->Stop();
        StartRoutine(boss_->Wait(kAimRest, Boss::Then([this] { NextPhase(); })));
    })));
}

void Shamash::NextPhase() {
    phase = Generic::Next(phase);
    if (animator_) animator_->SetTrigger("NextState");
    Behave();
}

void Shamash::Fire(host::PatternEmitter* cannon, const std::string& document) {
    cannon->SetDocument(document);
    cannon->Restart();
}

void Shamash::ArmorDestroyed(host::Entity* armorPart) {
    std::replace(armorParts.begin(), armorParts.end(), armorPart, static_cast<host::Entity*>(nullptr));
    const auto standing = std::count_if(armorParts.begin(), armorParts.end(), [](host::Entity* p) { return p != nullptr; });
    if (boss_) boss_->Announce("armour " + armorPart->name + " destroyed");
    if (standing > 0 || !health_) return;
    health_->isInvulnerable = false;
    if (boss_) boss_->Announce("armour gone");
}
