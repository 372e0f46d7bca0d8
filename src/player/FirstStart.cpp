/*
 * Tries to load each upgrade type and writes the seed only where loading fails, so a partly filled
 * profile gains just the records it lacks.
 */
#include "player/FirstStart.hpp"

#include "core/PrefsManager.hpp"

void FirstStart::OnFirstFrame() {
    for (Upgrade::Type type : Upgrade::kTypes) {
        Upgrade upgrade(Service<PrefsManager>(), type);
        // Skipping here keeps levels already bought from being overwritten.
        if (upgrade.InitializeUsingPrefsData()) continue;
        const Upgrade::Record seed = Upgrade::SeedOf(type);
        upgrade.NewData(seed.currentLevel, seed.maxLevel, seed.startingCost, seed.upgradeCostMultiplier);
    }
}

void FirstStart::NewUpgrade(Upgrade& upgrade, int startLevel, int maxLevel, int startingCost, int costMultiplier) {
    upgrade.NewData(startLevel, maxLevel, startingCost, costMultiplier);
}
