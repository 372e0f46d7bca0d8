// Settings are written to disk as soon as they are set; kills and coins wait for the coalesced
// save of play.
#include "core/PrefsManager.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "core/Upgrade.hpp"
#include "support/GameFixture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

// Binds the profile to a file store in a temporary directory instead of the fixture's `prefs`, so
// that the tests below see real writes.
class PrefsManagerSaveTest : public testing_support::GameFixture {
protected:
    PrefsManagerSaveTest() { engine.Service<PrefsManager>().Bind(&file); }
    // Rebinds `prefs` in the destructor body, which runs before `file` and `dir` are destroyed, so
    // the profile does not keep a pointer to a dead store.
    ~PrefsManagerSaveTest() override { engine.Service<PrefsManager>().Bind(&prefs); }
    host::FilePrefsStore OnDisk() const { return host::FilePrefsStore(dir.path()); }

    // Must stay declared before `file`, whose initializer takes the path from it.
    testing_support::TempDir dir;
    host::FilePrefsStore file{dir.path()};
};

TEST_F(PrefsManagerSaveTest, EverySettingIsOnDiskAsSoonAsItIsSet) {
    struct Case {
        const char* key;
        void (*set)(PrefsManager& profile);
        int stored;
    };
    const Case cases[] = {
        {"OST", [](PrefsManager& profile) { profile.SetOST(false); }, 0},
        {"SFX", [](PrefsManager& profile) { profile.SetSFX(false); }, 0},
        {"Vibration", [](PrefsManager& profile) { profile.SetVibration(false); }, 0},
        {"ControlType", [](PrefsManager& profile) { profile.SetControl(ControlType::Relative); }, 1},
        {"ControlsSelected", [](PrefsManager& profile) { profile.SetControlsSelected(true); }, 1},
    };
    for (const Case& c : cases) {
        c.set(engine.Service<PrefsManager>());
        // A store opened afresh reads the directory rather than the values held in `file`; the
        // fallback -1 matches neither 0 nor 1, so a missing key fails.
        EXPECT_EQ(OnDisk().GetInt(c.key, -1), c.stored) << c.key;
    }
    engine.Service<PrefsManager>().SetDifficulty(0.42f);
    EXPECT_EQ(OnDisk().GetFloat("Difficulty"), 0.42f);
}

TEST_F(PrefsManagerSaveTest, APurchaseIsOnDiskWithTheCoinsItCost) {
    engine.Service<PrefsManager>().SetCoins(2000);
    Upgrade armor(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
    // (3 + 1) * 50 * 5 = 1000, so 2000 coins pay for it and 1000 remain, while the level goes from
    // 3 to 4.
    armor.NewData(3, 10, 50, 5);  // the next level costs 1000
    ASSERT_TRUE(armor.CanUpgrade());
    armor.BuyUpgradeLevel();
    armor.UpdateData();
    EXPECT_EQ(OnDisk().GetString("Armor"), "<4><10><50><5>");
    EXPECT_EQ(OnDisk().GetInt("Coins", -1), 1000);
}

TEST_F(PrefsManagerSaveTest, KillsAndCoinsWaitForTheSaveOfPlay) {
    engine.Service<PrefsManager>().SetKills(3);
    engine.Service<PrefsManager>().SetCoins(40);
    EXPECT_FALSE(OnDisk().HasKey("Kills"));
    EXPECT_FALSE(OnDisk().HasKey("Coins"));
    EXPECT_TRUE(file.IsDirty());
}

}  // namespace
