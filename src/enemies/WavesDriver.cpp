/*
 * Runs the waves as one routine whose handle, drive_, also serves as the "is driving" flag. Level
 * state events start and stop it through CheckForLevelState. Drive() builds a wave, calls
 * ReleaseDueShips() frame by frame until the wave is finished, then rests. OnFrame() watches the
 * level's count alongside it, and both go through Announce(), so announced_ tells each what the
 * banner showed last.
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
    Service<LevelEvents>().OnNewLevelCreate.Subscribe<&WavesDriver::SetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Subscribe<&WavesDriver::CheckForLevelState>(this);
}

void WavesDriver::OnDeactivate() {
    Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&WavesDriver::SetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&WavesDriver::CheckForLevelState>(this);
    drive_ = {};  // deactivation stopped the routine
}

void WavesDriver::CheckForLevelState(LevelStates state) {
    if (state != LevelStates::waves) {
        if (drive_) StopRoutine(drive_);
        drive_ = {};
        return;
    }
    if (drive_) return;  // already driving: a second announcement changes nothing
    // Looked up on first need and kept; if it is not found, the next announcement of `waves` looks
    // again.
    if (!waves_) waves_ = entity().Get<WavesControl>();
    if (!waves_) {
        host::Log::Warning("WavesDriver on \"" + entity().name + "\": no WavesControl beside it");
        return;
    }
    drive_ = StartRoutine(Drive());
}

void WavesDriver::OnFrame() {
    if (!drive_ || !level_ || announced_ == kNothingShown) return;
    const int left = level_->wavesLeft;
    // A count that stays or rises is not news, and zero is left to Drive().
    if (left <= 0 || left >= announced_) return;
    // Two passes in one frame may step over a multiple of five: the count shows in its place.
    const bool passedFive = (announced_ - 1) / 5 * 5 >= left;
    if (passedFive || left == 1) Announce(left);
}

void WavesDriver::Announce(int wavesLeft) {
    waves_->SetWavesLeftInThisLevel(wavesLeft);
    waves_->AnnounceWavesLeft();
    announced_ = wavesLeft;
}

host::Routine WavesDriver::Drive() {
    // Forgets the last banner, so the first wave after each start is announced.
    announced_ = kNothingShown;
    for (;;) {
        const int left = level_ ? level_->wavesLeft : waves_->wavesLeftInThisLevel();
        // The banner says "Final wave!" for every count up to 1; it never says the same twice.
        const auto shown = [](int count) { return std::max(count, 1); };
        // The kNothingShown test is needed on its own: shown() lifts that value to 1 too, so a
        // first wave with one left would otherwise pass unannounced.
        if (announced_ == kNothingShown || shown(left) != shown(announced_)) Announce(left);
        waves_->BuildWave();
        do {
            co_await host::NextFrame{};
            ReleaseDueShips();
        } while (!waves_->WaveIsFinished());
        co_await host::WaitForSeconds{breather};
    }
}

namespace {
// A missing ship counts as released, so its record is passed over.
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
    if (!ahead->activeSelf()) return false;  // still waiting: the group keeps its order
    const host::Vec3 from = ship->position(), at = ahead->position();
    const host::Vec2 gone{at.x - from.x, at.y - from.y};
    float hull = 1;
    if (const auto* sprite = ship->Get<host::SpriteRenderer>()) {
        const host::Rect bounds = sprite->Bounds();
        hull = std::max(bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y);
    }
    // Projects the distance gained by the ship ahead onto the flight direction. With direction (0,
    // -1), hull 1 and spacing 0.25, a ship 1.2 units below the entry still blocks it; at 1.3 it is
    // clear.
    return gone.x * record.direction.x + gone.y * record.direction.y >= hull + spacing;
}

void WavesDriver::ReleaseDueShips() {
    const ShipInWave* before = nullptr;  // the ship ahead in the same group
    for (ShipInWave& record : waves_->shipsInWave()) {
        if (before && before->group != record.group) before = nullptr;  // a group leaves when it is due
        // ReadyToSpawn() stands first so that it runs for every record on every pass. The second
        // test keeps a ship due after a blocked entry held it back.
        const bool due = record.ReadyToSpawn() || (!record.isDead && record.shipSpawnTimestamp <= 0);
        if (due && !Released(record) && EntryClear(record, before)) {
            record.Activate();
            Service<LevelEvents>().SpawnEnemy();
        }
        before = &record;
    }
}
