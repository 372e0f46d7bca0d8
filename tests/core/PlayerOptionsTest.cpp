// The options of play and accessibility: a fresh profile keeps the game as it was, each value
// means what it says, and a value an option cannot hold falls back to its default with one
// warning (the value kept aside).
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>

using host::LogLevel;
using testing_support::LogCapture;

namespace {

// Gives each test the engine whose PrefsManager is passed to the PlayerOptions functions, and the
// raw store behind it as prefs.
class PlayerOptionsTest : public testing_support::GameFixture {};

// Listed by hand, so a new option is covered by the loops below only once it is added here.
const ProfileOption kAll[] = {options::kHurtBox,    options::kBulletStyle, options::kGameSpeed,
                              options::kFingerLead, options::kSensitivity, options::kTextSize};

TEST_F(PlayerOptionsTest, AFreshProfileKeepsTheGameAsItWas) {
    LogCapture log;
    EXPECT_EQ(PlayerOptions::HurtBoxDisplay(engine.Service<PrefsManager>()), PlayerOptions::HurtBox::Always);
    EXPECT_EQ(PlayerOptions::Bullets(engine.Service<PrefsManager>()), PlayerOptions::BulletStyle::Standard);
    EXPECT_EQ(PlayerOptions::BulletArtSuffix(engine.Service<PrefsManager>()), "");
    EXPECT_EQ(PlayerOptions::GameSpeed(engine.Service<PrefsManager>()), 1.0f);
    EXPECT_EQ(PlayerOptions::FingerLeadUnits(engine.Service<PrefsManager>()), 1.0f);  // the one unit the ship always flew ahead
    EXPECT_EQ(PlayerOptions::SensitivityPercent(engine.Service<PrefsManager>()), 100);
    EXPECT_EQ(PlayerOptions::TextScale(engine.Service<PrefsManager>()), 1.0f);
    EXPECT_TRUE(log.Problems().empty());
}

// Values go in as integers through SetOption and come out as enums, factors or suffixes, so this
// pins the mapping: 2 for the bullet style gives the colour vision art and 60 for the speed gives
// 0.6.
TEST_F(PlayerOptionsTest, EachValueMeansWhatItSays) {
    engine.Service<PrefsManager>().SetOption(options::kHurtBox, 1);
    engine.Service<PrefsManager>().SetOption(options::kBulletStyle, 2);
    engine.Service<PrefsManager>().SetOption(options::kGameSpeed, 60);
    engine.Service<PrefsManager>().SetOption(options::kFingerLead, 2);
    engine.Service<PrefsManager>().SetOption(options::kSensitivity, 175);
    engine.Service<PrefsManager>().SetOption(options::kTextSize, 1);
    EXPECT_EQ(PlayerOptions::HurtBoxDisplay(engine.Service<PrefsManager>()), PlayerOptions::HurtBox::NearBullets);
    EXPECT_EQ(PlayerOptions::BulletArtSuffix(engine.Service<PrefsManager>()), "_colourvision");
    EXPECT_FLOAT_EQ(PlayerOptions::GameSpeed(engine.Service<PrefsManager>()), 0.6f);
    // Only the direction is fixed here: the highest setting must lead by more than the default one
    // unit, while the exact distance can be tuned.
    EXPECT_GT(PlayerOptions::FingerLeadUnits(engine.Service<PrefsManager>()), 1.0f);
    EXPECT_EQ(PlayerOptions::SensitivityPercent(engine.Service<PrefsManager>()), 175);
    EXPECT_EQ(PlayerOptions::TextScale(engine.Service<PrefsManager>()), PlayerOptions::kLargeText);
    // A second value for two of the options rules out a suffix or a lead that would stay the same
    // whatever was stored.
    engine.Service<PrefsManager>().SetOption(options::kBulletStyle, 1);
    engine.Service<PrefsManager>().SetOption(options::kFingerLead, 0);
    EXPECT_EQ(PlayerOptions::BulletArtSuffix(engine.Service<PrefsManager>()), "_contrast");
    EXPECT_EQ(PlayerOptions::FingerLeadUnits(engine.Service<PrefsManager>()), 0.0f);
}

TEST_F(PlayerOptionsTest, AValueTheOptionCannotHoldFallsBackToTheDefaultWithOneWarning) {
    // Between the values, past either end, and of another type.
    const struct {
        const ProfileOption& option;
        // 70 and 110 lie between allowed steps, so a check against the lowest and highest value
        // alone would let them through. 120 and 3 are too high, 25 and -1 too low.
        int bad;
    } ints[] = {{options::kGameSpeed, 70}, {options::kGameSpeed, 120}, {options::kSensitivity, 110},
                {options::kSensitivity, 25}, {options::kHurtBox, 3},   {options::kTextSize, -1}};
    for (const auto& c : ints) {
        SCOPED_TRACE(std::string(c.option.key) + " " + std::to_string(c.bad));
        prefs.DeleteAll();
        // Written to the store directly to get past SetOption, as a damaged profile would be.
        prefs.SetInt(std::string(c.option.key), c.bad);
        LogCapture log;
        EXPECT_EQ(engine.Service<PrefsManager>().Option(c.option), c.option.defaultValue);
        // Read twice because the first read moves the bad value aside; the second must find
        // nothing left to warn about.
        EXPECT_EQ(engine.Service<PrefsManager>().Option(c.option), c.option.defaultValue);
        EXPECT_EQ(log.Problems().size(), 1u);
        EXPECT_EQ(prefs.GetInt(std::string(c.option.key) + ".damaged"), c.bad);  // nothing is lost
    }
    // A text is wrong for every option whatever its range, so this loop covers the whole list,
    // while the integers above are picked for each option.
    for (const ProfileOption& option : kAll) {
        SCOPED_TRACE(option.key);
        prefs.DeleteAll();
        prefs.SetString(std::string(option.key), "large");
        LogCapture log;
        EXPECT_EQ(engine.Service<PrefsManager>().Option(option), option.defaultValue);
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str stays valid during the call to Count.
        EXPECT_EQ(log.Count(LogLevel::Warning, {std::string(option.key).c_str(), ".damaged"}), 1);
    }
}

// Writes all the options before reading any. Checked one at a time, two options with the same key
// would both pass; this way the later write replaces the earlier one and shows up wherever their
// highest values differ.
TEST_F(PlayerOptionsTest, EveryOptionHasAKeyOfItsOwn) {
    for (const ProfileOption& option : kAll) engine.Service<PrefsManager>().SetOption(option, option.highest);
    for (const ProfileOption& option : kAll) EXPECT_EQ(prefs.GetInt(std::string(option.key)), option.highest) << option.key;
}

}  // namespace
