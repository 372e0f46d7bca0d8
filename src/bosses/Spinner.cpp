#include "bosses/Spinner.hpp"

#include "bosses/Boss.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <string_view>

namespace {
constexpr float kTravelSpeed = 4;  // world units per second to a screen point
constexpr float kSweepTime = 8;    // TopDown: seconds up and down, firing
constexpr float kSweepSpeed = 1;
constexpr float kSweepPause = 2.5f;
constexpr float kRoamTime = 7.5f;  // FreeMovement: seconds roaming, firing
constexpr float kRoamSpeed = 0.5f;
constexpr float kRoamPause = 3.5f;
constexpr float kHoldFirst = 4;    // HoldCenter: firing for 4 s, then 3 s more
constexpr float kHoldSecond = 3;
}  // namespace

void Spinner::OnCreate() {
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    animator_ = entity().Get<host::Animator>();
}

void Spinner::OnFrame() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    state = State::Combat;
    Behave();
}

void Spinner::OnDeactivate() {
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_SPINNER_DEFEATED);
}

void Spinner::Behave() {
    static constexpr std::array<std::string_view, 3> kNames = {"phase TopDown", "phase FreeMovement",
                                                               "phase HoldCenter"};
    boss_->Announce(kNames[static_cast<int>(phase)]);
    switch (phase) {
    case Phase::TopDown: TopDown(); break;
    case Phase::FreeMovement: FreeMovement(); break;
    case Phase::HoldCenter: HoldCenter(); break;
    }
}

void Spinner::TopDown() {
    // Squares up from the turn of the centre while it climbs; ends at once when already upright.
    StartRoutine(boss_->ResetRotation({}));
    StartRoutine(boss_->MoveToScreenPosition(0.8f, 0.8f, kTravelSpeed, Boss::Then([this] {
        Fire(spinnerAttack_1, spinnerAttack_1);
        StartRoutine(boss_->TopDownMovement(kSweepTime, kSweepSpeed, Boss::Then([this] {
            StopCannons();
            StartRoutine(boss_->Wait(kSweepPause, Boss::Then([this] { NextPhase(); })));
        })));
    })));
}

void Spinner::FreeMovement() {
    Fire(spinnerTopDown, spinnerTopDown);
    StartRoutine(boss_->FreeMovement(kRoamTime, kRoamSpeed, Boss::Then([this] {
        StopCannons();
        StartRoutine(boss_->Wait(kRoamPause, Boss::Then([this] { NextPhase(); })));
    })));
}

void Spinner::HoldCenter() {
    StartRoutine(boss_->MoveToScreenPosition(0.5f, 0.5f, kTravelSpeed, Boss::Then([this] {
        Fire(spinnerFreeMovementTop, spinnerFreeMovementBot);
        StartRoutine(boss_->RotateAroundSelf(kHoldFirst, holdCenterSpin, Boss::Then([this] {
            StartRoutine(boss_->RotateAroundSelf(kHoldSecond, holdCenterSpin, Boss::Then([this] {
                StopCannons();
                NextPhase();
            })));
        })));
    })));
}

void Spinner::Fire(const std::string& top, const std::string& bot) {
    cannonTop->SetDocument(top);
    cannonTop->Restart();
    cannonBot->SetDocument(bot);
    cannonBot->Restart();
}

void Spinner::StopCannons() {
    cannonTop->Stop();
    cannonBot->Stop();
}

void Spinner::NextPhase() {
    phase = Generic::Next(phase);
    Behave();
}
