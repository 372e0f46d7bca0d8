/*
 * Brings a stored profile up to a requested difficulty and upgrade levels. A single tier is spread
 * over the four upgrades, so a tier and a hangar both end in the same loop, which only ever raises
 * records.
 */
#include "app/RunProfile.hpp"

#include "core/PrefsManager.hpp"
#include "core/Upgrade.hpp"

#include <algorithm>

int RunProfile::TopTier() {
    int top = 0;
    for (Upgrade::Type type : Upgrade::kTypes) {
        const Upgrade::Record seed = Upgrade::SeedOf(type);
        // The widest gap wins: with gaps of 3 and 7 levels the result is 7.
        top = std::max(top, seed.maxLevel - seed.currentLevel);
    }
    return top;
}

void RunProfile::Apply(PrefsManager& profile, std::optional<float> difficulty, std::optional<int> tier, std::optional<Hangar> hangar) {
    if (difficulty) profile.SetDifficulty(*difficulty);
    if (tier) RaiseUpgrades(profile, *tier);
    if (hangar) RaiseUpgrades(profile, *hangar);
}

void RunProfile::RaiseUpgrades(PrefsManager& profile, int tier) { RaiseUpgrades(profile, Hangar{tier, tier, tier, tier}); }

void RunProfile::RaiseUpgrades(PrefsManager& profile, const Hangar& bought) {
    for (Upgrade::Type type : Upgrade::kTypes) {
        const int levels = bought[static_cast<std::size_t>(type)];
        const Upgrade::Record seed = Upgrade::SeedOf(type);
        Upgrade upgrade(profile, type);
        if (!upgrade.InitializeUsingPrefsData())
            upgrade.NewData(seed.currentLevel, seed.maxLevel, seed.startingCost, seed.upgradeCostMultiplier);
        // A negative count buys nothing, and the record's own top is the cap: from seed level 1
        // with top 5, 3 bought gives 4 and 9 gives 5.
        const int wanted = std::min(upgrade.maxLevel, seed.currentLevel + std::max(levels, 0));
        if (upgrade.currentLevel >= wanted) continue;
        upgrade.currentLevel = wanted;
        upgrade.UpdateData();
    }
}
