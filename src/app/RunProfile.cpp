#include "app/RunProfile.hpp"

#include "core/PrefsManager.hpp"
#include "core/Upgrade.hpp"

#include <algorithm>

int RunProfile::TopTier() {
    int top = 0;
    for (Upgrade::Type type : Upgrade::kTypes) {
        const Upgrade::Record seed = Upgrade::SeedOf(type);
        top = std::max(top, seed.maxLevel - seed.currentLevel);
    }
    return top;
}

void RunProfile::Apply(std::optional<float> difficulty, std::optional<int> tier, std::optional<Hangar> hangar) {
    if (difficulty) PrefsManager::SetDifficulty(*difficulty);
    if (tier) RaiseUpgrades(*tier);
    if (hangar) RaiseUpgrades(*hangar);
}

void RunProfile::RaiseUpgrades(int tier) { RaiseUpgrades(Hangar{tier, tier, tier, tier}); }

void RunProfile::RaiseUpgrades(const Hangar& bought) {
    for (Upgrade::Type type : Upgrade::kTypes) {
        const int levels = bought[static_cast<std::size_t>(type)];
        const Upgrade::Record seed = Upgrade::SeedOf(type);
        Upgrade upgrade(type);
        if (!upgrade.InitializeUsingPrefsData())
            upgrade.NewData(seed.currentLevel, seed.maxLevel, seed.startingCost, seed.upgradeCostMultiplier);
        const int wanted = std::min(upgrade.maxLevel, seed.currentLevel + std::max(levels, 0));
        if (upgrade.currentLevel >= wanted) continue;
        upgrade.currentLevel = wanted;
        upgrade.UpdateData();
    }
}
