#include "bosses/Skull.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <string_view>

namespace {
constexpr float kTravelSpeed = 4;    // world units per second to a hold point
constexpr float kEyesFire = 8;       // then kEyesFireOn more: the eyes fire 11 s in all
constexpr float kEyesFireOn = 3;
constexpr float kRoam = 8;           // seconds the head fires while roaming
constexpr float kRoamSpeed = 2;      // world units per second
constexpr float kRoamPause = 2;
constexpr float kJawFire = 6;
constexpr float kJawPause = 1;       // the mouth stays open this long after the jaw stops
}  // namespace

void Skull::OnCreate() {
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    animator_ = entity().Get<host::Animator>();
}

void Skull::OnFrame() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    state = State::Combat;
    Behave();
}

void Skull::OnDeactivate() {
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_SKULL_DEFEATED);
}

void Skull::Behave() {
    static constexpr std::array<std::string_view, 3> kNames = {"phase HoldTop", "phase FreeMovement", "phase HoldBot"};
    boss_->Announce(kNames[static_cast<int>(phase)]);
    switch (phase) {
    case Phase::HoldTop: HoldTop(); break;
    case Phase::FreeMovement: FreeMovement(); break;
    case Phase::HoldBot: HoldBot(); break;
    }
}

void Skull::HoldTop() {
    StartRoutine(boss_->MoveToScreenPosition(0.8f, 0.8f, kTravelSpeed, Boss::Then([this] {
        Fire(eyeCannon, skullAttack_1, nullptr);
        boss_->Announce("eyes fire");
        StartRoutine(boss_->Wait(kEyesFire, Boss::Then([this] {
            StartRoutine(boss_->Wait(kEyesFireOn, Boss::Then([this] {
                eyeCannon->Stop();
                NextPhase();
            })));
        })));
    })));
}

void Skull::FreeMovement() {
    Fire(headCannon, skullAttack_2, "Attack 2");
    boss_->Announce("head fires");
    StartRoutine(boss_->FreeMovement(kRoam, kRoamSpeed, Boss::Then([this] {
        host::Log::Info("Attack 2 ended");
        headCannon->Stop();
        StartRoutine(boss_->Wait(kRoamPause, Boss::Then([this] { NextPhase(); })));
    })));
}

void Skull::HoldBot() {
    StartRoutine(boss_->MoveToScreenPosition(0.8f, 0.2f, kTravelSpeed, Boss::Then([this] {
        SetMouthTrigger("OpenMouth");
        Fire(jawCannon, skullAttack_3, "Attack 3");
        boss_->Announce("jaw fires");
        StartRoutine(boss_->Wait(kJawFire, Boss::Then([this] {
            jawCannon->Stop();
            StartRoutine(boss_->Wait(kJawPause, Boss::Then([this] {
                SetMouthTrigger("CloseMouth");
                NextPhase();
            })));
        })));
    })));
}

void Skull::NextPhase() {
    phase = Generic::Next(phase);
    Behave();
}

void Skull::Fire(host::PatternEmitter* cannon, const std::string& document, const char* note) {
    cannon->SetDocument(document);
    if (note) host::Log::Info(note);
    cannon->Restart();
}

void Skull::SetMouthTrigger(const char* trigger) {
    if (animator_) animator_->SetTrigger(trigger);
}
