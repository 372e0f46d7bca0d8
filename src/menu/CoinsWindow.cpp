/*
 * Moves the stored coins by 1000 per step; from 400, a step down stores 0.
 */
#include "menu/CoinsWindow.hpp"

#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"

#include <algorithm>

void CoinsWindow::Step(int direction) {
    PrefsManager& profile = Service<PrefsManager>();
    profile.SetCoins(std::max(0, Saturating::Add(profile.Coins(), direction * 1000)));
}
