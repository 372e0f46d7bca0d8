#pragma once
// The coin stepper, a developer tool (shown with --developer): stored coins +/- 1000, never
// below 0 and stopping at the top of int; the total of all coins moves by the same amount.
#include "menu/StepperWindow.hpp"

class CoinsWindow : public StepperWindow {
protected:
    void Step(int direction) override;
};
