/*
 * Steers an enemy ship's facing, runs its attack cycle and reports its escape. Becoming visible
 * starts the cycle, a chain of routines in which each starts the next as its last act:
 * AttackCooldown, BuildUp, LaunchPattern, then AttackCooldown again. attacking_ keeps a second
 * chain from starting while one runs, and OnDeactivate clears it so that a ship switched on again
 * can attack. Leaving the view alive ends in Escape, either at once or, through leftView_, from
 * OnFrame when the ship is clear of the edge.
 */
#include "enemies/Enemy.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "enemies/GentleStart.hpp"
#include "combat/Pools.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"
#include "combat/LaserTurretControl.hpp"

#include <cmath>
#include <numbers>


namespace {
// The cycle's fixed times, in seconds of game time.
constexpr float kBuildUpTime = 0.5f;
constexpr float kLaserTime = 2.0f;
constexpr float kCooldown = 100.0f;
constexpr float kFirstDelayWithEmitters = 1.0f;
// A ship counts as gone once it is this far (world units) beyond the view's edge: well over
// the camera shake's reach, which would otherwise flick a ship at the edge out of view.
constexpr float kEdgeMargin = 0.5f;
}  // namespace

std::string_view Enemy::StepName(AttackStep step) {
    switch (step) {
        case AttackStep::Visible: return "visible";
        case AttackStep::BuildUp: return "build-up";
        case AttackStep::PatternsStarted: return "patterns started";
        case AttackStep::PatternsEnded: return "patterns ended";
        case AttackStep::LaserOn: return "laser on";
        case AttackStep::LaserOff: return "laser off";
    }
    return "?";
}

std::string_view Enemy::TypeName(Types type) {
    switch (type) {
        case Types::Fighter: return "Fighter";
        case Types::Frigate: return "Frigate";
        case Types::Cruiser: return "Cruiser";
        case Types::Turret: return "Turret";
    }
    return "?";
}

void Enemy::InitializeShip(bool attack, host::Vec2 direction) {
    willAttack = attack;
    if (auto* body = entity().Get<host::Rigidbody2D>()) body->velocity = direction;
}

void Enemy::OnFirstFrame() {
    // Stored before OnFrame first compares positions; otherwise the first turn would be measured
    // from wherever origPos_ last stood.
    origPos_ = entity().position();
    FindPools();
    gentle_ = GentleStart::Find(scene());
    if (!bulletSource) return;
    for (std::size_t i = 0; i < bulletSource->size(); ++i) {
        if (i < shootingPatterns.size()) {
            // Builders set it already; a copy here would be a new ship's allocation in play.
            if ((*bulletSource)[i]->document != shootingPatterns[i]) (*bulletSource)[i]->SetDocument(shootingPatterns[i]);
        } else
            host::Log::Warning("Enemy \"" + entity().name + "\": no pattern for emitter " + std::to_string(i));
    }
}

void Enemy::OnFrame() {
    const host::Vec3 now = entity().position();
    const float dx = origPos_.x - now.x, dy = origPos_.y - now.y;
    // The vector runs from the new position to the old one: a ship flying left gets 0 degrees, one
    // flying down gets 90. A ship that did not move keeps its angle, where atan2(0, 0) would turn
    // it to 0.
    if (dx != 0 || dy != 0) entity().SetRotation(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
    origPos_ = now;
    if (leftView_ && !NearView()) {
        // A ship without Health counts as alive; one with no health left is not reported as
        // escaped.
        const Health* health = entity().Get<Health>();
        if (!health || health->health > 0) Escape();
    }
}

// With rof at 2, a ship without emitters waits 0 to 2 seconds and a Fighter with emitters 2 - 2/2
// = 1 to 2 - 2/4 = 1.5 seconds. Other types with emitters wait a fixed 1 second and ignore rof.
float Enemy::FirstAttackDelay() const {
    host::Random& random = GameRandom(engine());
    if (!bulletSource) return rof - random.Range(0.0f, rof);
    if (type == Types::Fighter) return rof - rof / random.Range(2.0f, 4.0f);
    return kFirstDelayWithEmitters;
}

void Enemy::OnBecameVisible() {
    // Coming back into view calls off an escape that is still pending.
    leftView_ = false;
    Service<Taps>().OnAttackStep.Raise(&entity(), AttackStep::Visible);
    // A ship held back here gets no other chance to attack until it next becomes visible.
    if (!(willAttack && allowedToAttack) || attacking_ || (gentle_ && gentle_->HoldsFire())) return;
    attacking_ = true;
    StartRoutine(AttackCooldown(FirstAttackDelay()));
}

void Enemy::OnBecameInvisible() {
    const Health* health = entity().Get<Health>();
    // A ship that is already switched off or has no health left must not be reported as escaped.
    if (!entity().activeInHierarchy() || (health && health->health <= 0)) return;
    if (NearView()) {
        leftView_ = true;  // OnFrame reports it once it is clear of the edge
        return;
    }
    Escape();
}

void Enemy::OnDeactivate() {
    attacking_ = false;
    leftView_ = false;
}

void Enemy::Escape() {
    leftView_ = false;
    Service<EventManager>().ObjectDestroyed(&entity(), false);
    entity().SetActive(false);
}

bool Enemy::NearView() const {
    const host::Renderer* renderer = entity().Get<host::Renderer>();
    const host::Camera* camera = host::Camera::Main(scene());
    // Without a renderer or a camera the ship counts as clear of the view, so OnBecameInvisible
    // lets it escape at once.
    if (!renderer || !camera) return false;
    host::Rect view = camera->View().WorldBounds();
    view.min = view.min - host::Vec2{kEdgeMargin, kEdgeMargin};
    view.max = view.max + host::Vec2{kEdgeMargin, kEdgeMargin};
    // With a view from x = -8 to 8, a ship whose bounds start at 8.3 still overlaps the widened
    // -8.5 to 8.5.
    return view.Overlaps(renderer->Bounds());
}

host::Routine Enemy::AttackCooldown(float timer) {
    co_await host::WaitForSeconds{timer};
    StartRoutine(BuildUp());
}

host::Routine Enemy::BuildUp() {
    Service<Taps>().OnAttackStep.Raise(&entity(), AttackStep::BuildUp);
    if (bulletSource) {
        Pools* pools = FindPools();
        for (host::PatternEmitter* emitter : *bulletSource) {
            host::Entity* effect = pools ? pools->GetObjectFromPool(buildUpEffect) : nullptr;
            if (!effect) {
                host::Log::Warning("Enemy \"" + entity().name + "\": no pool for the build-up effect \"" + buildUpEffect + "\"");
                // Just the effects are given up; the attack still starts after the same wait.
                break;
            }
            // Under the ship, so it rides along; re-parenting also frees a copy left under a ship
            // that was switched off.
            effect->SetParent(&entity(), true);
            effect->SetPosition(emitter->entity().position());
            effect->SetActive(true);
        }
    }
    co_await host::WaitForSeconds{kBuildUpTime};
    StartRoutine(LaunchPattern());
}

host::Routine Enemy::LaunchPattern() {
    // The ship's own shot sound, when it has one (a looping source is something else).
    if (auto* sound = entity().Get<host::AudioSource>(); sound && !sound->loop) sound->Play();
    if (bulletSource) {
        for (host::PatternEmitter* emitter : *bulletSource) emitter->Restart();
        Service<Taps>().OnAttackStep.Raise(&entity(), AttackStep::PatternsStarted);
        // Waiting on the emitters one after another takes as long as the slowest, since those that
        // have already ended are passed without waiting a frame.
        for (host::PatternEmitter* emitter : *bulletSource)
            while (!emitter->Ended()) co_await host::NextFrame{};
        Service<Taps>().OnAttackStep.Raise(&entity(), AttackStep::PatternsEnded);
    } else if (auto* laser = entity().GetInChildren<LaserTurretControl>()) {
        laser->startLaser = true;
        Service<Taps>().OnAttackStep.Raise(&entity(), AttackStep::LaserOn);
        co_await host::WaitForSeconds{kLaserTime};
        laser->startLaser = false;
        Service<Taps>().OnAttackStep.Raise(&entity(), AttackStep::LaserOff);
    } else {
        host::Log::Warning("Enemy \"" + entity().name + "\": neither emitters nor a laser turret");
    }
    // A ship with no weapon gets here too, so it repeats the cycle and its warning each round.
    StartRoutine(AttackCooldown(kCooldown));
}

Pools* Enemy::FindPools() {
    if (pools_) return pools_;
    // A failed search is not remembered, so a later call looks again.
    if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    return pools_;
}
