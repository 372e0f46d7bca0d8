#include "FuzzProfile.hpp"

#include "FuzzCheck.hpp"
#include "core/PrefsManager.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "player/Upgrade.hpp"
#include "services/Achievements.hpp"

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
    PrefsManager::Bind(&store);
    Achievements::Bind(&services);

    PrefsManager::Difficulty();
    FUZZ_CHECK(PrefsManager::Kills() >= 0);
    PrefsManager::Coins();
    PrefsManager::TotalCoins();
    PrefsManager::ControlsSelected();
    PrefsManager::Control();
    PrefsManager::Vibration();
    PrefsManager::OST();
    PrefsManager::SFX();
    for (Upgrade::Type type : {Upgrade::Type::Armor, Upgrade::Type::MainGun, Upgrade::Type::Defenders, Upgrade::Type::Drones}) {
        Upgrade upgrade(type);
        upgrade.InitializeUsingPrefsData();
        for (int index = 0; index < 4; ++index) upgrade.GetValueFromPrefs(index);
    }

    PrefsManager::Bind(nullptr);
    Achievements::Bind(nullptr);
}

}  // namespace fuzz
