#include "player/TurretControl.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "core/LevelEvents.hpp"
#include "combat/Pools.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

namespace {

constexpr const char* kShoot = "Shoot";
// Each bullet leaves within this many degrees of the gun's aim.
constexpr float kSpreadDegrees = 2;

}  // namespace

TurretControl::TurretControl() { Expose(kShoot, &TurretControl::Shoot); }

void TurretControl::OnActivate() {
    Service<LevelEvents>().OnStateUpdate.Subscribe<&TurretControl::GetLevelState>(this);
    GetLevelState(Service<LevelEvents>().RequestLevelState());
    Service<EventManager>().OnDropPickupEvent.Subscribe<&TurretControl::Pick_Up>(this);
}

void TurretControl::OnDeactivate() {
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&TurretControl::GetLevelState>(this);
    Service<EventManager>().OnDropPickupEvent.Unsubscribe<&TurretControl::Pick_Up>(this);
}

void TurretControl::OnFirstFrame() {
    defaultAmmo_ = Ammo;
    if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    animator_ = entity().Get<host::Animator>();
    audioSource_ = entity().Get<host::AudioSource>();
}

void TurretControl::GetLevelState(LevelStates state) {
    if (state == LevelStates::waves || state == LevelStates::boss) {
        if (!IsInvoking(kShoot)) ScheduleShooting();
    } else if (IsInvoking(kShoot)) {
        CancelInvoke(kShoot);
    }
}

void TurretControl::ScheduleShooting() { InvokeRepeating(kShoot, startDelay, RoF); }

void TurretControl::Pick_Up(DropType arg) {
    if (arg != DropType::Overdrive) return;
    Ammo = Overdrive_Ammo;
    if (overdrive_) StopRoutine(overdrive_);
    overdrive_ = StartRoutine(Overdrive());
}

host::Routine TurretControl::Overdrive() {
    co_await host::WaitForSeconds{kOverdriveTime};
    Ammo = defaultAmmo_;
    // Firing starts again whatever the level state is now (also after `end`).
    CancelInvoke(kShoot);
    ScheduleShooting();
}

void TurretControl::Shoot() {
    // Scheduled calls outlive deactivation; a gun that is switched off (its ship destroyed, a
    // blaster not yet unlocked) holds its fire.
    if (!isActiveAndEnabled()) return;
    if (!pools_)
        if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    host::Entity* bullet = pools_ ? pools_->GetObjectFromPool(Ammo) : nullptr;
    if (!bullet) {
        if (warnedNoAmmo_) return;
        warnedNoAmmo_ = true;
        host::Log::Warning("TurretControl on \"" + entity().name + "\": no pooled ammunition \"" + Ammo + "\"");
        return;
    }
    StartRoutine(Burst(bullet->ref(), shootingPoint ? shootingPoint : &entity(), ammoPerShot, delayPerAmmo));
}

host::Routine TurretControl::Burst(host::EntityRef bulletRef, host::Entity* muzzle, int count, float delay) {
    bool launched = false;
    while (count > 0) {
        if (animator_) animator_->SetTrigger("Shooting");
        --count;
        // The shot's one bullet may have been spent meanwhile: back in its pool it may already be
        // someone else's, so the burst ends (and a destroyed one is gone).
        host::Entity* bullet = bulletRef.Get();
        if (!bullet || (launched && !bullet->activeInHierarchy())) co_return;
        launched = true;
        bullet->SetPosition(muzzle->position());
        bullet->SetRotation(entity().localRotation + GameRandom(engine()).Range(-kSpreadDegrees, kSpreadDegrees));
        bullet->SetActive(true);
        if (audioSource_ && !audioSource_->loop) audioSource_->Play();
        if (delay != 0) co_await host::WaitForSeconds{delay};
    }
}
