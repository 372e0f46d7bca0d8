#pragma once
// The coin stepper: stored coins +/- 1000, without a bound (the balance may go negative); the
// total of all coins moves by the same amount.
#include "core/PrefsManager.hpp"
#include "menu/StepperWindow.hpp"

class CoinsWIndow : public StepperWindow {
protected:
    void Step(int direction) override { PrefsManager::SetCoins(PrefsManager::Coins() + direction * 1000); }
};
