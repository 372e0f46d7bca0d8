// Settings are written to disk as soon as they are set; kills and coins wait for the coalesced
// save of play.
#include "core/PrefsManager.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "core/Upgrade.hpp"
#include "support/GameFixture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

class PrefsManagerSaveTest : public testing_support::GameFixture {
protected:
    PrefsManagerSaveTest() { PrefsManager::Bind(&file); }
    ~PrefsManagerSaveTest() override { PrefsManager::Bind(&prefs); }
    host::FilePrefsStore OnDisk() const { return host::FilePrefsStore(dir.path()); }

    testing_support::TempDir dir;
    host::FilePrefsStore file{dir.path()};
};

TEST_F(PrefsManagerSaveTest, EverySettingIsOnDiskAsSoonAsItIsSet) {
    struct Case {
        const char* key;
        void (*set)();
        int stored;
    };
    const Case cases[] = {
        {"OST", [] { PrefsManager::SetOST(false); }, 0},
        {"SFX", [] { PrefsManager::SetSFX(false); }, 0},
        {"Vibration", [] { PrefsManager::SetVibration(false); }, 0},
        {"ControlType", [] { PrefsManager::SetControl(ControlType::Relative); }, 1},
        {"ControlsSelected", [] { PrefsManager::SetControlsSelected(true); }, 1},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(OnDisk().GetInt(c.key, -1), c.stored) << c.key;
    }
    PrefsManager::SetDifficulty(0.42f);
    EXPECT_EQ(OnDisk().GetFloat("Difficulty"), 0.42f);
}

TEST_F(PrefsManagerSaveTest, APurchaseIsOnDiskWithTheCoinsItCost) {
    PrefsManager::SetCoins(2000);
    Upgrade armor(Upgrade::Type::Armor);
    armor.NewData(3, 10, 50, 5);  // the next level costs 1000
    ASSERT_TRUE(armor.CanUpgrade());
    armor.BuyUpgradeLevel();
    armor.UpdateData();
    EXPECT_EQ(OnDisk().GetString("Armor"), "<4><10><50><5>");
    EXPECT_EQ(OnDisk().GetInt("Coins", -1), 1000);
}

TEST_F(PrefsManagerSaveTest, KillsAndCoinsWaitForTheSaveOfPlay) {
    PrefsManager::SetKills(3);
    PrefsManager::SetCoins(40);
    EXPECT_FALSE(OnDisk().HasKey("Kills"));
    EXPECT_FALSE(OnDisk().HasKey("Coins"));
    EXPECT_TRUE(file.IsDirty());
}

}  // namespace
