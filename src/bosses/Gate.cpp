/*
 * Runs the fight as frame checks that start routines. Once the entry has ended, the first check
 * starts the phase routine and the body turrets. The shield cycle runs beside the phases: both
 * reactors down starts a timer that later restores them and the shield. The flags state and
 * shieldUp_ keep each start from happening again on the next frame.
 */
#include "bosses/Gate.hpp"

#include "bosses/Boss.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float kAppearRate = 0.5f;  // scale per second
constexpr float kFadeRate = 2;       // share of the alpha left, per second
}  // namespace

void Gate::OnCreate() {
    PreparePhases(scene(), phases);
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    animator_ = entity().Get<host::Animator>();
}

// Read from the lower reactor but given to both when the shield returns.
void Gate::OnFirstFrame() { reactorHP = reactorBotHealth->GetHpBasedOnDifficulty(); }

void Gate::OnFrame() {
    CombatStart();
    ReactorWatch(reactorTopHealth, reactorTopUp_, "top");
    ReactorWatch(reactorBotHealth, reactorBotUp_, "bottom");
    ShieldWatch();
}

void Gate::ReactorWatch(const Health* reactor, bool& up, std::string_view name) {
    const bool now = reactor->entity().activeSelf();
    if (now == up || !boss_) return;
    up = now;
    boss_->Announce(std::string("reactor ").append(name).append(now ? " back" : " destroyed"));
}

void Gate::OnDeactivate() {
    // A deactivation with health left is no defeat and reports nothing.
    if (health_ && health_->health <= 0) Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);
}

void Gate::CombatStart() {
    // Boss returns to Ready after each Wait, so Ready alone would start a second phase routine in
    // mid-fight; leaving Idle makes this happen once.
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    if (reactorTopHealth->isInvulnerable && reactorBotHealth->isInvulnerable) {
        reactorTopHealth->isInvulnerable = false;
        reactorBotHealth->isInvulnerable = false;
    }
    state = State::Combat;
    StartRoutine(PlayPhases(*boss_, *this));
    if (!bodyTurretsActive_) {
        bodyTurretsActive_ = true;
        for (host::PatternEmitter* turret : bodyTurrets) turret->Restart();
    }
}

void Gate::ShieldWatch() {
    // The reactors stay inactive for the whole down time, so without shieldUp_ every frame of it
    // would start another timer.
    if (reactorTopHealth->entity().activeSelf() || reactorBotHealth->entity().activeSelf() || !shieldUp_) return;
    shieldUp_ = false;
    boss_->Announce("shield down");
    StartRoutine(ShieldDownTimer());
    FadeOutline(1);
}

void Gate::FadeOutline(float value) {
    // One fade at a time: a drop soon after the shield's return would otherwise run against the
    // fade-out for good, holding the outline half-faded.
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(ChangeOpacity(value));
}

host::Routine Gate::Fire(const Phase& p) {
    FireShots(entity().name, cannons, p.shots);
    co_await boss_->Wait(p.length);
    // With more at 0 that wait ends in its first step, so the cannons fall silent in the step in
    // which length runs out.
    co_await FireOnThenRest(*boss_, cannons, p);
}

host::Routine Gate::ShieldDownTimer() {
    // Flattened to nothing in x and y now, so that Appear has a scale to grow from when the shield
    // returns.
    shield->localScale = {0, 0, 1};
    shield->SetActive(false);
    coreTurret->Restart();
    co_await host::WaitForSeconds{shieldDownTime};
    coreTurret->Stop();
    // Health is refilled before the reactors are activated, and no await separates this from
    // setting shieldUp_, so ShieldWatch cannot see a raised shield with both reactors still down.
    reactorBotHealth->health = reactorHP;
    reactorTopHealth->health = reactorHP;
    reactorBotHealth->entity().SetActive(true);
    reactorTopHealth->entity().SetActive(true);
    shield->SetActive(true);
    shieldUp_ = true;
    boss_->Announce("shield up");
    StartRoutine(Appear(shield));
    StartRoutine(Appear(&reactorBotHealth->entity()));
    StartRoutine(Appear(&reactorTopHealth->entity()));
    FadeOutline(0);
}

host::Routine Gate::Appear(host::Entity* trans) {
    // Only y is tested, and exactly, which relies on MoveTowards landing on its target; an entity
    // already at y 1 ends at once.
    while (trans->localScale.y != 1) {
        trans->localScale = host::MoveTowards(trans->localScale, {1, 1, 1}, kAppearRate * clock().deltaTime);
        co_await host::NextFrame{};
    }
}

host::Routine Gate::ChangeOpacity(float value) {
    const host::Color kept = coreOutline->color;
    while (coreOutline->color.a != value) {
        // The share is capped at 1 so a long frame cannot overshoot. At 60 frames per second it is
        // 1/30: alpha goes 0, 0.033, 0.066 and lands on 1 after about 4.5 s.
        const float alpha = host::Lerp(coreOutline->color.a, value, std::min(kFadeRate * clock().deltaTime, 1.0f));
        // Close enough to land: a float lerp by a share of the rest never meets its end.
        const float landed = std::abs(alpha - value) < 1e-4f ? value : alpha;
        coreOutline->color = {kept.r, kept.g, kept.b, landed};
        co_await host::NextFrame{};
    }
}
