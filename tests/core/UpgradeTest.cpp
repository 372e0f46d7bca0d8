/*
 * Checks how an upgrade's record is seeded, read, repaired, priced and bought. A record is a text
 * of four bracketed numbers: level, top level, starting cost and cost multiplier. FirstStart
 * writes the seeds; an Upgrade loads its record from the profile with InitializeUsingPrefsData,
 * after which its price and CanUpgrade can be asked, and BuyUpgradeLevel followed by UpdateData
 * leaves the new level in the store. A record that cannot be used is kept under a ".damaged" key
 * and, for a known type, replaced by that type's seed with one warning.
 */
#include "core/PrefsManager.hpp"
#include "player/FirstStart.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/resources/Resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class UpgradeTest : public testing_support::GameFixture {
protected:
    // Seeding is the work of the FirstStart component; the frame gives it the chance to run.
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
    // The price is (level + 1) * starting cost * multiplier: for the main gun (1 + 1) * 150 * 3 =
    // 900, for the defenders (0 + 1) * 250 * 3 = 750.
    const std::pair<Upgrade::Type, int> firstPrices[] = {
        {Upgrade::Type::Armor, 1000}, {Upgrade::Type::MainGun, 900}, {Upgrade::Type::Defenders, 750}, {Upgrade::Type::Drones, 1000}};
    for (auto [type, price] : firstPrices) {
        Upgrade u(engine.Service<PrefsManager>(), type);
        ASSERT_TRUE(u.InitializeUsingPrefsData());
        EXPECT_EQ(u.UpgradePrice(), price) << u.name;
    }
}

TEST_F(UpgradeTest, ExistingRecordsAreNeverSeededAgain) {
    // Level 7 differs from the seed's 3, so an overwrite would show.
    prefs.SetString("Armor", "<7><10><50><5>");
    Seed();
    EXPECT_EQ(prefs.GetString("Armor"), "<7><10><50><5>");
}

TEST_F(UpgradeTest, With800CoinsOnlyDefendersCanBeBought) {
    Seed();
    // 800 lies between the defenders' first price of 750 and the next lowest, the main gun's 900.
    engine.Service<PrefsManager>().SetCoins(800);
    for (Upgrade::Type t : {Upgrade::Type::Armor, Upgrade::Type::MainGun, Upgrade::Type::Drones}) {
        Upgrade u(engine.Service<PrefsManager>(), t);
        u.InitializeUsingPrefsData();
        EXPECT_FALSE(u.CanUpgrade()) << u.name;
    }
    Upgrade d(engine.Service<PrefsManager>(), Upgrade::Type::Defenders);
    d.InitializeUsingPrefsData();
    ASSERT_TRUE(d.CanUpgrade());
    // The purchase takes 750 of the 800 coins and raises the level in the object; the stored
    // record is looked at after UpdateData.
    d.BuyUpgradeLevel();
    d.UpdateData();
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 50);
    EXPECT_EQ(prefs.GetString("Defenders"), "<1><4><250><3>");
}

TEST_F(UpgradeTest, PositionsAndValuesOfARecord) {
    // Pos counts occurrences from 0: the "<" signs stand at 0, 3, 7 and 11, so number 2 is at 7
    // and number 4 does not exist, which gives -1. With the matching ">" at 10, the third value,
    // 50, takes up places 8 and 9.
    EXPECT_EQ(Upgrade::Pos("<", 2, "<3><10><50><5>"), 7);
    EXPECT_EQ(Upgrade::Pos(">", 2, "<3><10><50><5>"), 10);
    EXPECT_EQ(Upgrade::Pos("<", 4, "<3><10><50><5>"), -1);
    prefs.SetString("Armor", "<10><10><50><5>");
    Upgrade a(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
    EXPECT_EQ(a.GetValueFromPrefs(0), 10);
    EXPECT_EQ(a.LoadValue(2), 50);
    ASSERT_TRUE(a.InitializeUsingPrefsData());
    EXPECT_EQ(a.CurrentUpgradeLevel(), 10);
    EXPECT_FALSE(a.CanUpgrade());  // at the top level
}

TEST_F(UpgradeTest, AMissingRecordLeavesEveryFieldZero) {
    Upgrade u(engine.Service<PrefsManager>(), Upgrade::Type::Drones);
    // A missing record is not a damaged one: the drones have a seed, but it is not used here, and
    // the result is false.
    EXPECT_FALSE(u.InitializeUsingPrefsData());
    EXPECT_EQ(u.currentLevel + u.maxLevel + u.startingCost + u.upgradeCostMultiplier, 0);
}

TEST_F(UpgradeTest, ADamagedRecordIsReportedKeptAsideAndTheSeedUsed) {
    // Besides missing or extra parts, the sixth text has the letter O in place of a zero, and the
    // last two hold numbers that do not fit an int: 2147483648 is one above its top.
    const char* damaged[] = {"", "3,10,50,5", "<3><10><50>", "<3><10><50><5>x", "<3><><50><5>", "<3><1O><50><5>",
                             "<99999999999><1><1><1>", "<2147483648><10><50><5>"};
    int n = 0;
    for (const char* text : damaged) {
        prefs.SetString("Armor", text);
        testing_support::LogCapture log;
        Upgrade u(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
        EXPECT_TRUE(u.InitializeUsingPrefsData()) << text;
        EXPECT_EQ(u.currentLevel, 3) << text;
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {"\"Armor\"", "damaged", "<3><10><50><5>"}), 1) << text;
        // The first pass expects "Armor.damaged", the second (n = 1) "Armor.damaged.2": a new
        // backup takes a new name instead of overwriting an earlier one.
        const std::string backup = n == 0 ? "Armor.damaged" : "Armor.damaged." + std::to_string(n + 1);
        EXPECT_EQ(prefs.GetString(backup, "(none)"), text);
        EXPECT_EQ(prefs.GetString("Armor"), "<3><10><50><5>");
        ++n;
    }
}

// A record of another type is kept as it was, its type included; an upgrade of no known type has
// no seed and starts anew.
TEST_F(UpgradeTest, ARecordThatIsNotATextIsKeptWithItsTypeAndValue) {
    prefs.SetInt("Armor", 42);
    prefs.SetFloat("Drones", 0.5f);
    prefs.SetInt("Shield", 7);
    testing_support::LogCapture log;
    Upgrade armor(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
    EXPECT_TRUE(armor.InitializeUsingPrefsData());
    EXPECT_EQ(armor.currentLevel, 3);
    EXPECT_EQ(prefs.KindOf("Armor.damaged"), host::PrefsKind::Int);
    EXPECT_EQ(prefs.GetInt("Armor.damaged"), 42);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"\"Armor\"", "the int 42", "Armor.damaged"}), 1);
    Upgrade drones(engine.Service<PrefsManager>(), Upgrade::Type::Drones);
    // InitializeUsingPrefsData is not called here: reading a single value repairs the record as
    // well.
    EXPECT_EQ(drones.GetValueFromPrefs(1), 5);  // the seed's top level
    EXPECT_EQ(prefs.GetFloat("Drones.damaged"), 0.5f);
    Upgrade shield(engine.Service<PrefsManager>(), "Shield");
    EXPECT_FALSE(shield.InitializeUsingPrefsData());
    EXPECT_FALSE(prefs.HasKey("Shield"));
    EXPECT_EQ(prefs.GetInt("Shield.damaged"), 7);
}

// The profile file as found on a disk, "Armor" written by hand as an int.
TEST_F(UpgradeTest, AnIntRecordInTheProfileFileSurvivesInTheFile) {
    testing_support::TempDir dir;
    std::filesystem::copy_file(host::Resources::SourceAssets().parent_path() / "tests/player/fixtures/armor-int.prefs",
                               dir / std::string(host::FilePrefsStore::kFileName));
    {
        // The inner scope ends the life of `file` before the directory is read again, and the
        // profile goes back to `prefs` inside it, while `file` still exists.
        host::FilePrefsStore file(dir.path());
        engine.Service<PrefsManager>().Bind(&file);
        Upgrade armor(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
        EXPECT_TRUE(armor.InitializeUsingPrefsData());
        engine.Service<PrefsManager>().Bind(&prefs);
    }
    host::FilePrefsStore reread(dir.path());
    EXPECT_EQ(reread.KindOf("Armor.damaged"), host::PrefsKind::Int);
    EXPECT_EQ(reread.GetInt("Armor.damaged"), 9);
    EXPECT_EQ(reread.GetString("Armor"), "<3><10><50><5>");
}

TEST_F(UpgradeTest, NumbersOutOfTheirRangesAreReportedKeptAsideAndTheSeedUsed) {
    struct Case {
        Upgrade::Type type;
        const char* record;
        const char* problem;
    };
    // These all parse as four ints, so it is the ranges that refuse them. The lowest level depends
    // on the type: 0 is refused for the armor, while it is the seed's own level for the defenders
    // and the drones.
    const Case cases[] = {
        {Upgrade::Type::Armor, "<0><10><50><5>", "level 0"},           // a ship without hit points
        {Upgrade::Type::Armor, "<-5><10><50><5>", "level -5"},
        {Upgrade::Type::Armor, "<-2147483648><10><50><5>", "level -2147483648"},
        {Upgrade::Type::MainGun, "<-5><5><150><3>", "level -5"},       // no guns
        {Upgrade::Type::Defenders, "<5><4><250><3>", "level 5"},       // above the top level
        {Upgrade::Type::Drones, "<2147483647><2147483647><500><2>", "top level of 2147483647"},
        {Upgrade::Type::Defenders, "<0><4><-250><3>", "negative cost"},
        {Upgrade::Type::Drones, "<0><5><500><-2>", "negative cost"},
        {Upgrade::Type::MainGun, "<214748343><4><2><8>", "level 214748343"},
    };
    for (const Case& c : cases) {
        const std::string name(Upgrade::NameOf(c.type));
        // Clears the backup of the previous case, so that each one finds the plain ".damaged" name
        // free.
        prefs.DeleteAll();
        prefs.SetString(name, c.record);
        testing_support::LogCapture log;
        Upgrade u(engine.Service<PrefsManager>(), c.type);
        EXPECT_TRUE(u.InitializeUsingPrefsData()) << c.record;
        const Upgrade::Record seed = Upgrade::SeedOf(c.type);
        EXPECT_EQ(u.currentLevel, seed.currentLevel) << c.record;
        EXPECT_EQ(u.maxLevel, seed.maxLevel) << c.record;
        EXPECT_EQ(prefs.GetString(name + ".damaged"), c.record);
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {name, c.problem}), 1) << c.record;
    }
    // The edges of the ranges are fine.
    for (const char* record : {"<1><1><0><0>", "<1000><1000><2147483647><2147483647>"}) {
        // A level equal to the top level is allowed, and so are costs of 0 and of the largest int;
        // the record stays untouched and nothing is logged.
        prefs.SetString("Armor", record);
        testing_support::LogCapture log;
        Upgrade u(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
        EXPECT_TRUE(u.InitializeUsingPrefsData());
        EXPECT_EQ(prefs.GetString("Armor"), record);
        EXPECT_TRUE(log.Problems().empty()) << record;
    }
}

TEST_F(UpgradeTest, PricesBeyondTheRangeOfIntStopAtItsTop) {
    // The fields are set by hand, past the range checks of loading, so the arithmetic itself has
    // to hold. The first price, 1000 * 2147483647 * 2147483647, exceeds even a signed 64-bit
    // integer.
    Upgrade u(engine.Service<PrefsManager>(), "Armor");
    u.currentLevel = 999;
    u.maxLevel = 1000;
    u.startingCost = 2147483647;
    u.upgradeCostMultiplier = 2147483647;
    EXPECT_EQ(u.UpgradePrice(), 2147483647);
    // (214748343 + 1) * 2 * 8 = 3435973504, above the top of int, so the price stops at
    // 2147483647; kept in 32 bits it would wrap to a negative number.
    u.currentLevel = 214748343;  // the record <214748343><4><2><8>, used as it is
    u.maxLevel = 2147483647;
    u.startingCost = 2;
    u.upgradeCostMultiplier = 8;
    EXPECT_EQ(u.UpgradePrice(), 2147483647);
    engine.Service<PrefsManager>().SetCoins(2147483647);
    // Coins equal to the price are enough.
    EXPECT_TRUE(u.CanUpgrade());
    u.BuyUpgradeLevel();
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 0);
    EXPECT_EQ(u.currentLevel, 214748344);
    u.currentLevel = 2147483647;
    // The lowest int, written as a difference because 2147483648 alone does not fit an int.
    engine.Service<PrefsManager>().SetCoins(-2147483647 - 1);
    u.BuyUpgradeLevel();  // called without CanUpgrade: nothing wraps
    // Both values already stand at the ends of int, where one coin less or one level more would
    // overflow, so the purchase leaves them as they are.
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), -2147483647 - 1);
    EXPECT_EQ(u.currentLevel, 2147483647);
    u.currentLevel = 0;
    u.startingCost = 50;
    u.upgradeCostMultiplier = 5;
    EXPECT_EQ(u.UpgradePrice(), 250);
}

}  // namespace
