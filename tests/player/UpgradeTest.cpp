/*
 * Checks how upgrade records are seeded, read, bought and set aside when damaged. A record is one
 * preference string of four bracketed numbers: the level, the top level and two price factors.
 * Seeding takes a FirstStart entity and one frame; an Upgrade must then load its record with
 * InitializeUsingPrefsData() before its price or level means anything. A purchase is followed by
 * UpdateData(), after which the stored record shows the new level.
 */
#include "player/FirstStart.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

class UpgradeTest : public testing_support::GameFixture {
protected:
    void Seed() {
        scene().CreateEntity("FirstStart").Add<FirstStart>();
        Frames(1);
    }
};

TEST_F(UpgradeTest, AFreshProfileIsSeededWithTheFourRecords) {
    Seed();
    EXPECT_EQ(prefs.GetString("Armor"), "<3><10><50><5>");
    EXPECT_EQ(prefs.GetString("MainGun"), "<1><5><150><3>");
    EXPECT_EQ(prefs.GetString("Defenders"), "<0><4><250><3>");
    EXPECT_EQ(prefs.GetString("Drones"), "<0><5><500><2>");
    // The price is the product of both price factors and the next level: Armor at level 3 costs 50
    // * 5 * 4 = 1000, MainGun at level 1 costs 150 * 3 * 2 = 900.
    const std::pair<Upgrade::Type, int> firstPrices[] = {
        {Upgrade::Type::Armor, 1000}, {Upgrade::Type::MainGun, 900}, {Upgrade::Type::Defenders, 750}, {Upgrade::Type::Drones, 1000}};
    for (auto [type, price] : firstPrices) {
        Upgrade u(type);
        ASSERT_TRUE(u.InitializeUsingPrefsData());
        EXPECT_EQ(u.UpgradePrice(), price) << u.name;
    }
}

TEST_F(UpgradeTest, ExistingRecordsAreNeverSeededAgain) {
    // Level 7 differs from the seeded 3, so an overwritten record would show.
    prefs.SetString("Armor", "<7><10><50><5>");
    Seed();
    EXPECT_EQ(prefs.GetString("Armor"), "<7><10><50><5>");
}

TEST_F(UpgradeTest, With800CoinsOnlyDefendersCanBeBought) {
    Seed();
    // 800 lies between the Defenders' 750 and the next cheapest price, 900; the purchase leaves
    // 50.
    PrefsManager::SetCoins(800);
    for (Upgrade::Type t : {Upgrade::Type::Armor, Upgrade::Type::MainGun, Upgrade::Type::Drones}) {
        Upgrade u(t);
        u.InitializeUsingPrefsData();
        EXPECT_FALSE(u.CanUpgrade()) << u.name;
    }
    Upgrade d(Upgrade::Type::Defenders);
    d.InitializeUsingPrefsData();
    ASSERT_TRUE(d.CanUpgrade());
    d.BuyUpgradeLevel();
    d.UpdateData();
    EXPECT_EQ(PrefsManager::Coins(), 50);
    EXPECT_EQ(prefs.GetString("Defenders"), "<1><4><250><3>");
}

TEST_F(UpgradeTest, PositionsAndValuesOfARecord) {
    // Occurrences count from 0 and positions are string indexes. The third pair of brackets sits
    // at 7 and 10, enclosing the 50; a fifth "<" does not exist, hence -1.
    EXPECT_EQ(Upgrade::Pos("<", 2, "<3><10><50><5>"), 7);
    EXPECT_EQ(Upgrade::Pos(">", 2, "<3><10><50><5>"), 10);
    EXPECT_EQ(Upgrade::Pos("<", 4, "<3><10><50><5>"), -1);
    prefs.SetString("Armor", "<10><10><50><5>");
    Upgrade a(Upgrade::Type::Armor);
    EXPECT_EQ(a.GetValueFromPrefs(0), 10);
    EXPECT_EQ(a.LoadValue(2), 50);
    ASSERT_TRUE(a.InitializeUsingPrefsData());
    EXPECT_EQ(a.CurrentUpgradeLevel(), 10);
    EXPECT_FALSE(a.CanUpgrade());  // at the top level
}

TEST_F(UpgradeTest, AMissingRecordLeavesEveryFieldZero) {
    Upgrade u(Upgrade::Type::Drones);
    EXPECT_FALSE(u.InitializeUsingPrefsData());
    EXPECT_EQ(u.currentLevel + u.maxLevel + u.startingCost + u.upgradeCostMultiplier, 0);
}

TEST_F(UpgradeTest, ADamagedRecordIsReportedKeptAsideAndSeededAnew) {
    // In turn: nothing at all, no brackets, a field too few, trailing text, an empty field, a
    // letter O for a zero, and a number too large for a 32-bit int.
    const char* damaged[] = {"", "3,10,50,5", "<3><10><50>", "<3><10><50><5>x", "<3><><50><5>", "<3><1O><50><5>", "<99999999999><1><1><1>"};
    int n = 0;
    for (const char* text : damaged) {
        prefs.SetString("Armor", text);
        testing_support::LogCapture log;
        Upgrade u(Upgrade::Type::Armor);
        EXPECT_FALSE(u.InitializeUsingPrefsData()) << text;
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {"\"Armor\"", "damaged"}), 1) << text;
        // Backups never replace each other: the first is "Armor.damaged", the second
        // "Armor.damaged.2", and so on up to ".7".
        const std::string backup = n == 0 ? "Armor.damaged" : "Armor.damaged." + std::to_string(n + 1);
        EXPECT_EQ(prefs.GetString(backup, "(none)"), text);
        // The damaged key has to go, because seeding leaves an existing record alone.
        EXPECT_FALSE(prefs.HasKey("Armor"));
        ++n;
    }
    Seed();
    EXPECT_EQ(prefs.GetString("Armor"), "<3><10><50><5>");
}

}  // namespace
