/*
 * Plays a set of stored values through the game's own profile readers and checks the answers. The
 * values are copied into an in-memory store, which is bound to a PrefsManager before the first
 * read. The general getters come first, then each upgrade record, then the kill count is written
 * back. Store and services are locals, so both are unbound before the function returns.
 */
#include "FuzzProfile.hpp"

#include "FuzzCheck.hpp"
#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "core/Upgrade.hpp"
#include "platform/engine/Engine.hpp"
#include "services/Achievements.hpp"

#include <cmath>
#include <variant>

namespace fuzz {

void CheckProfile(const host::FilePrefsStore::Values& values) {
    host::MemoryPrefsStore store;
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else store.SetString(key, std::get<std::string>(value));
    }
    host::MemoryGameServices services;
    host::Engine engine;
    PrefsManager& profile = engine.Service<PrefsManager>();
    profile.Bind(&store);
    engine.Service<Achievements>().Bind(&services);

    const float difficulty = profile.Difficulty();
    FUZZ_CHECK(std::isfinite(difficulty) && difficulty <= 1.0f && difficulty >= PrefsManager::kLowestDifficulty);
    FUZZ_CHECK(profile.Kills() >= 0);
    // These results are dropped: the calls are made only so that a fault while reading shows.
    profile.Coins();
    profile.TotalCoins();
    profile.ControlsSelected();
    profile.Control();
    profile.Vibration();
    profile.OST();
    profile.SFX();
    for (Upgrade::Type type : Upgrade::kTypes) {
        Upgrade upgrade(profile, type);
        // An upgrade must report a record exactly when its key is stored, however broken the text
        // under it.
        FUZZ_CHECK(upgrade.InitializeUsingPrefsData() == store.HasKey(upgrade.name));
        if (!store.HasKey(upgrade.name)) continue;
        FUZZ_CHECK(upgrade.currentLevel >= Upgrade::LowestLevel(type) && upgrade.currentLevel <= upgrade.maxLevel);
        FUZZ_CHECK(upgrade.maxLevel <= Upgrade::kTopLevel);
        FUZZ_CHECK(upgrade.UpgradePrice() >= 0);
        FUZZ_CHECK(upgrade.GetValueFromPrefs(0) == upgrade.currentLevel);
        if (upgrade.CanUpgrade()) {
            // A price that wrapped to a negative number would show here as coins going up.
            const int coins = profile.Coins();
            upgrade.BuyUpgradeLevel();
            FUZZ_CHECK(profile.Coins() <= coins);
        }
    }
    // The stored count may already be INT_MAX, where a plain + 1 would be signed overflow.
    profile.SetKills(Saturating::Add(profile.Kills(), 1));
    FUZZ_CHECK(profile.Kills() >= 1);

    profile.Bind(nullptr);
    engine.Service<Achievements>().Bind(nullptr);
}

}  // namespace fuzz
