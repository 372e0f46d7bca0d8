/*
 * Moves the stored difficulty by 0.01 per step; from 0.005, a step down stores 0.
 */
#include "menu/DifficultyWindow.hpp"

#include "core/PrefsManager.hpp"

#include <algorithm>

void DifficultyWindow::Step(int direction) {
    PrefsManager& profile = Service<PrefsManager>();
    profile.SetDifficulty(std::max(0.0f, profile.Difficulty() + static_cast<float>(direction) * 0.01f));
}
