#pragma once
// The difficulty stepper, a developer tool (shown with --developer): stored difficulty +/- 0.01
// in single precision, never below 0; the profile caps it at 1.
#include "menu/StepperWindow.hpp"

class DifficultyWindow : public StepperWindow {
protected:
    void Step(int direction) override;
};
