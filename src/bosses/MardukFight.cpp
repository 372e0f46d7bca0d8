/*
 * Runs a cycle of phase routines while sectors stand, then a core phase that OnFrame alone keeps
 * going. Each frame checks for the start, counts fallen sectors, rewrites the boss's health and
 * restarts ended turrets, in that order, so a loss reaches the health and the guns within one
 * frame. `lost_` selects the stage, while `barrage_` and `core_` tell the per-frame code which
 * guns to keep firing.
 */
#include "bosses/MardukFight.hpp"

#include "bosses/Boss.hpp"
#include "bosses/DroneSilo.hpp"
#include "bosses/LaserSilo.hpp"
#include "bosses/Marduk.hpp"
#include "bosses/MardukSector.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <algorithm>
#include <string>

void MardukFight::OnCreate() {
    PreparePhases(scene(), phases);
    for (const MardukStage& s : stages) host::PatternManager::Prepare(scene(), s.turretDocument);
    health_ = entity().Get<Health>();
    boss_ = entity().Get<Boss>();
    marduk_ = entity().Get<Marduk>();
}

// Fills `sectors_` once, at the combat start. A sector without a MardukSector is left out and
// counted in `lost_`, so with two of three found the fight opens at stage 1.
void MardukFight::CollectSectors() {
    if (!marduk_) return;
    static constexpr std::string_view kNames[] = {"A", "B", "C"};
    host::Entity* layout[] = {marduk_->sectorA, marduk_->sectorB, marduk_->sectorC};
    for (int i = 0; i < 3; ++i) {
        host::Entity* e = layout[i];
        const MardukSector* parts = e ? e->Get<MardukSector>() : nullptr;
        if (!parts) {
            host::Log::Warning("Marduk: sector " + std::string(kNames[i]) + " is not set; it counts as lost");
            continue;
        }
        Sector s;
        s.name = kNames[i];
        s.entity = e;
        s.health = e->Get<Health>();
        s.drones = parts->droneSilo ? parts->droneSilo->Get<DroneSilo>() : nullptr;
        s.laser = parts->laserSilo ? parts->laserSilo->Get<LaserSilo>() : nullptr;
        for (host::Entity* t : parts->turrets)
            if (auto* emitter = t ? t->Get<host::PatternEmitter>() : nullptr) s.turrets.push_back(emitter);
        sectors_.push_back(std::move(s));
    }
    lost_ = 3 - static_cast<int>(sectors_.size());
    // A fortress of 1000 with three sectors of 200 leaves the core 400. The floor of 1 below keeps
    // the share positive when the sectors add up to the whole or more.
    coreShare_ = health_ ? health_->GetHpBasedOnDifficulty() : 0;
    for (const Sector& s : sectors_)
        if (s.health) coreShare_ -= s.health->GetHpBasedOnDifficulty();
    coreShare_ = std::max(coreShare_, 1.0f);
}

void MardukFight::OnFrame() {
    CombatStart();
    SectorWatch();
    KeepFortressHealth();
    KeepFiring();
}

void MardukFight::KeepFiring() {
    if (state != State::Combat) return;
    // A document shorter than its phase starts again, so the guns fire the whole phase.
    if (core_) {
        if (coreCannon && coreCannon->Ended()) coreCannon->Restart();
        return;
    }
    if (!barrage_) return;
    // Also wakes the turrets a loss brought into the fight.
    for (Sector& s : sectors_)
        if (s.standing)
            for (host::PatternEmitter* t : Armed(s))
                if (t->Ended()) {
                    // ApplyStage passes over ended turrets, so this one may still hold an earlier
                    // stage's document.
                    t->SetDocument(stage().turretDocument);
                    t->Restart();
                }
}

// Three turrets at a stage of 2 give the first two. A negative count is raised to 0 before the
// cast, which would make it huge. The span points into `s.turrets`, so that vector must not change
// while it is used.
std::span<host::PatternEmitter* const> MardukFight::Armed(const Sector& s) const {
    const std::size_t n = std::min(s.turrets.size(), static_cast<std::size_t>(std::max(stage().turrets, 0)));
    return {s.turrets.data(), n};
}

void MardukFight::OnDeactivate() {
    if (!health_ || health_->health > 0) return;  // switched off, not destroyed
    Service<Achievements>().Report(Achievement::ACH_MARDUK_DEFEATED);
    for (Sector& s : sectors_)
        if (s.drones) s.drones->Recall();
}

void MardukFight::CombatStart() {
    if (!boss_ || boss_->state != Boss::States::Ready || state != State::Idle) return;
    CollectSectors();
    state = State::Combat;
    for (Sector& s : sectors_)
        if (s.health) s.health->isInvulnerable = false;
    if (lost_ >= 3) {
        EnterCore();
        return;
    }
    // The lasers need their sweep values before the first phase can fire them.
    ApplyStage();
    cycle_ = StartRoutine(PlayPhases(*boss_, *this));
}

void MardukFight::SectorWatch() {
    if (state != State::Combat) return;
    for (std::size_t i = 0; i < sectors_.size(); ++i) {
        Sector& s = sectors_[i];
        if (!s.standing || s.entity->activeSelf()) continue;
        s.standing = false;
        ++lost_;
        // The slot comes from the name because a missing sector shifts the indices: without B, C
        // is sectors_[1] but still owns wreck 2.
        const int slot = static_cast<int>(s.name[0] - 'A');
        if (host::Entity* wreck = sectorWrecks[static_cast<std::size_t>(slot)]) wreck->SetActive(true);
        boss_->Announce("sector " + std::string(s.name) + " destroyed");
        if (lost_ >= 3) {
            EnterCore();
            return;
        }
        ApplyStage();
    }
}

// With a core share of 400 and sectors at 200, 50 and fallen, the boss shows 650. A sector shot
// below 0 counts as 0. Once `core_` is set this must stop, or it would undo the damage done to the
// core.
void MardukFight::KeepFortressHealth() {
    if (!health_ || core_ || state == State::Idle) return;
    float total = coreShare_;
    for (const Sector& s : sectors_)
        if (s.standing && s.health) total += std::max(s.health->health, 0.0f);
    health_->health = total;
}

host::Routine MardukFight::Barrage(const Phase& p) {
    barrage_ = true;
    FireTurrets();
    launches_ = StartRoutine(Launches());
    co_await boss_->Wait(p.length);
    co_await Close(p);
}

host::Routine MardukFight::Lasers(const Phase& p) {
    float delay = 0;
    for (Sector& s : sectors_) {
        if (!s.standing || !s.laser) continue;
        s.laser->Fire(delay);
        // Only a sector that fires adds to the delay: at 1.5 s apart A, B and C start at 0, 1.5
        // and 3 s; without B, C starts at 1.5 s.
        delay += laserStagger;
    }
    co_await boss_->Wait(p.length);
    co_await Close(p);
}

host::Routine MardukFight::Swarm(const Phase& p) {
    for (Sector& s : sectors_)
        if (s.standing && s.drones) s.drones->Burst(stage().swarmDrones, swarmSpacing);
    co_await boss_->Wait(p.length);
    co_await Close(p);
}

// `barrage_` stays set through `more`, so KeepFiring goes on restarting turrets until EndPhase.
host::Routine MardukFight::Close(const Phase& p) {
    co_await boss_->Wait(p.more);
    EndPhase();
    co_await boss_->Wait(p.rest);
}

// Stops the guns of fallen sectors and unarmed turrets too. `barrage_` must be cleared, or
// KeepFiring would restart them in the next frame.
void MardukFight::EndPhase() {
    barrage_ = false;
    if (launches_) StopRoutine(launches_);
    launches_ = {};
    for (Sector& s : sectors_) {
        for (host::PatternEmitter* t : s.turrets) t->Stop();
        if (s.laser) s.laser->Stop();
    }
}

void MardukFight::FireTurrets() {
    for (Sector& s : sectors_) {
        if (!s.standing) continue;
        for (host::PatternEmitter* t : Armed(s)) {
            t->SetDocument(stage().turretDocument);
            t->Restart();
        }
    }
}

void MardukFight::ApplyStage() {
    for (Sector& s : sectors_)
        if (s.laser) {
            s.laser->sweepAngle = stage().laserSweep;
            s.laser->sweepPeriod = stage().laserSweepPeriod;
        }
    // Turrets firing now switch to the stage's document when it differs.
    for (Sector& s : sectors_) {
        if (!s.standing) continue;
        for (host::PatternEmitter* t : s.turrets)
            if (!t->Ended() && t->document != stage().turretDocument) {
                t->SetDocument(stage().turretDocument);
                t->Restart();
            }
    }
}

// The cycle stops first so that no further phase begins; the launches run as a routine of their
// own, which EndPhase stops. `cycle_` is still empty when CombatStart comes here directly.
void MardukFight::EnterCore() {
    if (cycle_) StopRoutine(cycle_);
    cycle_ = {};
    EndPhase();
    core_ = true;
    if (coreShutter) coreShutter->SetActive(false);
    if (health_) {
        health_->health = coreShare_;
        health_->isInvulnerable = false;
    }
    boss_->Announce("core exposed");
    boss_->Announce("phase Core");
    if (coreCannon) coreCannon->Restart();
}

host::Routine MardukFight::Launches() {
    for (;;) {
        // The interval is read on each pass, so a loss changes the next wait, not the one under
        // way. At 4 s the launches come 4, 8 and 12 s into the barrage.
        co_await host::WaitForSeconds{stage().droneInterval};
        for (Sector& s : sectors_)
            if (s.standing && s.drones)
                for (int i = 0; i < stage().dronesPerLaunch; ++i) s.drones->Launch();
    }
}
