/*
 * Two event handlers start and stop one endless routine, while a frame hook beside it refreshes
 * the banner. The routine has the builder make a wave, then releases ships once a frame until the
 * builder reports the wave finished. The routine handle doubles as the driving flag, so both
 * places that end the routine also clear it.
 */
#include "enemies/WavesDriver.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "enemies/WavesControl.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>

void WavesDriver::OnActivate() {
    LevelEvents::OnNewLevelCreate.Subscribe<&WavesDriver::SetLevel>(this);
    LevelEvents::OnStateUpdate.Subscribe<&WavesDriver::CheckForLevelState>(this);
}

void WavesDriver::OnDeactivate() {
    LevelEvents::OnNewLevelCreate.Unsubscribe<&WavesDriver::SetLevel>(this);
    LevelEvents::OnStateUpdate.Unsubscribe<&WavesDriver::CheckForLevelState>(this);
    drive_ = {};  // deactivation stopped the routine
}

void WavesDriver::CheckForLevelState(LevelStates state) {
    if (state != LevelStates::waves) {
        if (drive_) StopRoutine(drive_);
        // With the handle cleared, the next `waves` announcement starts a new routine, which
        // begins with a fresh wave.
        drive_ = {};
        return;
    }
    if (drive_) return;  // already driving: a second announcement changes nothing
    if (!waves_) waves_ = entity().Get<WavesControl>();
    if (!waves_) {
        host::Log::Warning("WavesDriver on \"" + entity().name + "\": no WavesControl beside it");
        return;
    }
    drive_ = StartRoutine(Drive());
}

void WavesDriver::OnFrame() {
    // A running routine implies that the builder was found, so Announce uses `waves_` without a
    // check.
    if (!drive_ || !level_) return;
    const int left = level_->wavesLeft;
    // After a banner of 27, a fall to 25 announces once; `announced_` is then 25, which keeps
    // later frames quiet until 20.
    if (left > 0 && left < announced_ && (left % 5 == 0 || left == 1)) Announce(left);
}

void WavesDriver::Announce(int wavesLeft) {
    waves_->SetWavesLeftInThisLevel(wavesLeft);
    waves_->AnnounceWavesLeft();
    announced_ = wavesLeft;
}

host::Routine WavesDriver::Drive() {
    for (;;) {
        if (level_) waves_->SetWavesLeftInThisLevel(level_->wavesLeft);
        // Recording the number CreateWave is about to show keeps the frame hook from announcing it
        // a second time.
        announced_ = waves_->wavesLeftInThisLevel();
        waves_->CreateWave();
        do {
            // Yielding before the check makes even an empty wave, which counts as finished at
            // once, take a frame, so the endless loop cannot spin within one.
            co_await host::NextFrame{};
            ReleaseDueShips();
        } while (!waves_->WaveIsFinished());
        co_await host::WaitForSeconds{breather};
    }
}

namespace {
bool Released(const ShipInWave& record) {
    const host::Entity* ship = record.prefab.Get();
    return record.isDead || !ship || ship->activeSelf();
}
}  // namespace

bool WavesDriver::EntryClear(const ShipInWave& record, const ShipInWave* before) const {
    const host::Entity* ship = record.prefab.Get();
    if (!ship || !before) return true;
    const host::Entity* ahead = before->prefab.Get();
    if (!ahead || before->isDead) return true;
    // A live ship ahead that is still inactive holds this one back, even when their directions
    // differ.
    if (before->direction != record.direction || ahead->activeSelf() == false) return Released(*before);
    const host::Vec3 from = ship->position(), at = ahead->position();
    const host::Vec2 gone{at.x - from.x, at.y - from.y};
    float hull = 1;
    if (const auto* sprite = ship->Get<host::SpriteRenderer>()) {
        const host::Rect bounds = sprite->Bounds();
        hull = std::max(bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y);
    }
    // The distance is measured along the flight direction only. With a hull of 1 and spacing 0.25,
    // a ship waiting at x 10 and heading (-1, 0) may enter once the one ahead reaches 8.75.
    return gone.x * record.direction.x + gone.y * record.direction.y >= hull + spacing;
}

void WavesDriver::ReleaseDueShips() {
    const ShipInWave* before = nullptr;
    for (ShipInWave& record : waves_->shipsInWave()) {
        // ReadyToSpawn does the counting down, so it comes first and runs for every record. The
        // second test keeps a ship due on later frames when its entry was blocked.
        const bool due = record.ReadyToSpawn() || (!record.isDead && record.shipSpawnTimestamp <= 0);
        if (due && !Released(record) && EntryClear(record, before)) {
            record.Activate();
            LevelEvents::SpawnEnemy();
        }
        // This moves on even past a ship that was held back, so the next record sees it waiting.
        before = &record;
    }
}
