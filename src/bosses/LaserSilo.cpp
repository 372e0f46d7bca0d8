/*
 * Runs one shot at a time as a routine: delay, charge glow, then a beam that swings while it is
 * on. The handle shot_ lets a new shot or a stop cancel the old one at any stage, and Stop then
 * resets what that stage had switched on.
 */
#include "bosses/LaserSilo.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "combat/LaserTurretControl.hpp"

#include <cmath>
#include <numbers>

void LaserSilo::Fire(float delay) {
    Stop();
    shot_ = StartRoutine(Shot(delay));
}

void LaserSilo::Stop() {
    if (shot_) StopRoutine(shot_);
    shot_ = {};
    charging_ = false;
    if (chargeGlow) chargeGlow->SetActive(false);
    if (cannon) cannon->startLaser = false;
    Straighten();
}

bool LaserSilo::firing() const { return cannon && cannon->startLaser; }

void LaserSilo::OnDeactivate() {
    // A routine cut short by deactivation never reaches its own closing lines, so the flag and the
    // beam are reset here.
    charging_ = false;
    if (cannon) cannon->startLaser = false;
}

host::Entity* LaserSilo::Mount() const { return mount ? mount : cannon ? &cannon->entity() : nullptr; }

void LaserSilo::Straighten() {
    if (host::Entity* m = Mount()) m->localRotation = 0;
}

host::Routine LaserSilo::Shot(float delay) {
    if (delay > 0) co_await host::WaitForSeconds{delay};
    charging_ = true;
    if (chargeGlow) chargeGlow->SetActive(true);
    co_await host::WaitForSeconds{chargeTime};
    charging_ = false;
    if (chargeGlow) chargeGlow->SetActive(false);
    if (!cannon) co_return;
    cannon->startLaser = true;
    for (float t = 0; t < fireTime; t += clock().deltaTime) {
        // Up first, then down through straight left and back: a sine about the cannon's rest.
        const float swing = sweepPeriod > 0 ? std::sin(2 * std::numbers::pi_v<float> * t / sweepPeriod) : 0;
        // With sweepAngle 20 and sweepPeriod 4, the mount stands at 20 degrees at 1 s, 0 at 2 s
        // and -20 at 3 s.
        if (host::Entity* m = Mount()) m->localRotation = sweepAngle * swing;
        co_await host::NextFrame{};
    }
    cannon->startLaser = false;
    Straighten();
}
