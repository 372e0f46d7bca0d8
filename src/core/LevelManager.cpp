#include "core/LevelManager.hpp"

#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "services/Achievements.hpp"

#include <cmath>

int LevelManager::WavesFor(float difficulty) {
    // The hundredths are rounded to single precision (0.099999987 gives 9.999999, so 39 waves,
    // not the 40 a single-precision sum would round to); the whole sum is truncated toward zero,
    // so -0.055 gives 24.
    const float hundredths = difficulty * 100.0f;
    const double waves = std::trunc(30.0 + static_cast<double>(hundredths));
    // However low the difficulty, a run has a wave to bring down before its boss comes.
    return waves < 1 ? 1 : static_cast<int>(waves);
}

void LevelManager::OnActivate() { Service<LevelEvents>().OnLevelFinish.Subscribe<&LevelManager::GetOutcome>(this); }

void LevelManager::OnFirstFrame() { CreateLevel(); }

void LevelManager::OnDeactivate() {
    Service<LevelEvents>().OnLevelFinish.Unsubscribe<&LevelManager::GetOutcome>(this);
    if (level_) level_->UnsubscribeFromEvents();
}

void LevelManager::CreateLevel() {
    const int waves = WavesFor(Service<PrefsManager>().Difficulty());
    level_ = std::make_unique<Level>(engine(), waves, Service<PrefsManager>().Difficulty());
    Service<LevelEvents>().CreateNewLevel(level_.get());
}

void LevelManager::GetOutcome(bool outcome) {
    if (!outcome) return;
    const float raised = Service<PrefsManager>().Difficulty() + 0.01f;
    Service<PrefsManager>().SetDifficulty(raised);
    auto hundredths = [this] { return static_cast<int>(std::lround(Service<PrefsManager>().Difficulty() * 100.0f)); };
    if (hundredths() == 10) Service<Achievements>().Report(Achievement::ACH_DIFFICULTY_10);
    if (hundredths() == 25) Service<Achievements>().Report(Achievement::ACH_DIFFICULTY_25);
    if (hundredths() == 50) Service<Achievements>().Report(Achievement::ACH_DIFFICULTY_50);
    if (hundredths() == 100) Service<Achievements>().Report(Achievement::ACH_DIFFICULTY_100);
}

void LevelManager::OnFocusChanged(bool focusStatus) {
    if (focusStatus || !level_) return;
    // Relies on the numeric order of LevelStates: `waves` and all values above it freeze time.
    if (static_cast<int>(level_->state) >= static_cast<int>(LevelStates::waves)) engine().clock().timeScale = 0;
}
