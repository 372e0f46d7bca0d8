/*
 * Runs a volley as a coroutine that repositions and activates the same entity for each shot.
 */
#include "enemies/ShootingPatternControl.hpp"

#include "core/GameRandom.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"

namespace {
constexpr float kSpreadDegrees = 2.0f;
}

void ShootingPatternControl::OnFirstFrame() {
    // An animator set beforehand is kept.
    if (!animator) animator = entity().Get<host::Animator>();
}

host::Routine ShootingPatternControl::ShootBullets(host::Entity* ammo, host::Entity* shootingPoint, int times, float rate) {
    if (!ammo || !shootingPoint) co_return;
    // The routine can sleep between shots and either entity may be destroyed meanwhile, so it
    // holds references and resolves them anew each round.
    host::EntityRef shot = ammo->ref(), from = shootingPoint->ref();
    while (times > 0) {
        host::Entity* a = shot.Get();
        host::Entity* p = from.Get();
        if (!a || !p) co_return;  // destroyed between two shots
        if (animator) animator->SetTrigger("Shooting");
        --times;
        a->SetPosition(p->position());
        a->SetRotation(entity().localRotation + GameRandom(engine()).Range(-kSpreadDegrees, kSpreadDegrees));
        a->SetActive(true);
        if (auto* sound = entity().Get<host::AudioSource>(); sound && !sound->loop) sound->Play();
        // The wait follows the last shot too: 3 shots at rate 0.5 finish after about 1.5 seconds.
        if (rate != 0) co_await host::WaitForSeconds{rate};
    }
}
