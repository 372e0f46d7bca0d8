#pragma once
// The difficulty stepper: stored difficulty +/- 0.01 in single precision. The profile caps it
// at 1 and sets no lower bound.
#include "core/PrefsManager.hpp"
#include "menu/StepperWindow.hpp"

class DifficultyWindow : public StepperWindow {
protected:
    void Step(int direction) override {
        PrefsManager::SetDifficulty(PrefsManager::Difficulty() + static_cast<float>(direction) * 0.01f);
    }
};
