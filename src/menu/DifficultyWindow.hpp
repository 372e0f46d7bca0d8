#pragma once
// The difficulty stepper, a developer tool (shown with --developer): stored difficulty +/- 0.01
// in single precision, never below 0; the profile caps it at 1.
#include "core/PrefsManager.hpp"
#include "menu/StepperWindow.hpp"

#include <algorithm>

class DifficultyWindow : public StepperWindow {
protected:
    void Step(int direction) override {
        Service<PrefsManager>().SetDifficulty(std::max(0.0f, Service<PrefsManager>().Difficulty() + static_cast<float>(direction) * 0.01f));
    }
};
