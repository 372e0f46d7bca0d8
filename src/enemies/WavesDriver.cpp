#include "enemies/WavesDriver.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "enemies/WavesControl.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"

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

host::Routine WavesDriver::Drive() {
    for (;;) {
        if (level_) waves_->SetWavesLeftInThisLevel(level_->wavesLeft);
        waves_->CreateWave();
        do {
            co_await host::NextFrame{};
            ReleaseDueShips();
        } while (!waves_->WaveIsFinished());
        co_await host::WaitForSeconds{breather};
    }
}

void WavesDriver::ReleaseDueShips() {
    for (ShipInWave& record : waves_->shipsInWave()) {
        const bool waiting = record.shipSpawnTimestamp > 0;
        if (record.ReadyToSpawn() && waiting) {
            record.Activate();
            LevelEvents::SpawnEnemy();
        }
    }
}
