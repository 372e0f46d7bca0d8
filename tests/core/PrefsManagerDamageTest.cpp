// Profile values that the game could not have written: they are used nowhere, kept aside with
// their type and value, and the default takes their place.
#include "core/LevelManager.hpp"
#include "core/PrefsManager.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/resources/Resources.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>

using host::LogLevel;
using testing_support::LogCapture;

namespace {

// Damage is planted through prefs, the raw store, and read back through PrefsManager, so the tests
// see both the value the game gets and what is left in the profile.
class PrefsManagerDamageTest : public testing_support::GameFixture {};

// NaN never compares equal, not even to itself, so a kept value is compared by its bits.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(PrefsManagerDamageTest, ADifficultyThatIsNotAFiniteNumberInRangeIsSetAside) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Covers two NaNs with different bits, both infinities, huge finite values of either sign, and
    // 1.0001, which is just past the upper limit of 1.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::bit_cast<float>(0xffc01234u), kInf, -kInf,
                         1e30f, -1e30f, 1.0001f};
    for (float value : bad) {
        prefs.DeleteAll();
        prefs.SetFloat("Difficulty", value);
        LogCapture log;
        EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.01f) << value;
        EXPECT_EQ(LevelManager::WavesFor(engine.Service<PrefsManager>().Difficulty()), 31) << value;
        // The read repairs the profile: the default is written under the key itself, not merely
        // returned.
        EXPECT_EQ(prefs.GetFloat("Difficulty"), 0.01f) << value;
        EXPECT_EQ(prefs.KindOf("Difficulty.damaged"), host::PrefsKind::Float) << value;
        EXPECT_EQ(Bits(prefs.GetFloat("Difficulty.damaged")), Bits(value)) << value;  // NaN payloads too
        EXPECT_EQ(log.Count(LogLevel::Warning, {"\"Difficulty\"", "Difficulty.damaged", "0.01"}), 1) << value;
        // The key now holds 0.01, so another read finds a valid value and the number of problems
        // stays at one.
        EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.01f);  // reported once
        EXPECT_EQ(log.Problems().size(), 1u) << value;
    }
}

TEST_F(PrefsManagerDamageTest, DifficultiesTheGameWritesAreKept) {
    // Both ends of the range, 1 and kLowestDifficulty, are allowed values, and so are zero and the
    // negatives between them.
    for (float value : {1.0f, 0.0f, -0.05f, -3.0f, PrefsManager::kLowestDifficulty}) {
        prefs.SetFloat("Difficulty", value);
        LogCapture log;
        EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), value);
        EXPECT_TRUE(log.Problems().empty()) << value;
    }
}

TEST_F(PrefsManagerDamageTest, TheDifficultySetterStoresNoNaN) {
    // A valid value other than the default of 0.01, so the final check shows that the refused
    // calls kept the old value and did not reset it.
    engine.Service<PrefsManager>().SetDifficulty(0.2f);
    LogCapture log;
    engine.Service<PrefsManager>().SetDifficulty(std::numeric_limits<float>::quiet_NaN());
    // Negative infinity is refused like NaN and not pulled up to the lowest difficulty.
    engine.Service<PrefsManager>().SetDifficulty(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.2f);
    EXPECT_EQ(log.Problems().size(), 2u);
}

TEST_F(PrefsManagerDamageTest, AValueOfAnotherTypeIsSetAside) {
    // The getters differ in name and return type, so each case carries its own check; kept is the
    // type the backup must still have.
    struct Case {
        const char* key;
        void (*store)(host::PrefsStore&);
        host::PrefsKind kept;
        void (*check)(PrefsManager& profile);
    };
    // None of these is converted, even where it looks possible: the integer 1 is not read as
    // difficulty 1.0, the float 0 does not switch OST off, and the text "1" does not select a
    // control type.
    const Case cases[] = {
        {"Difficulty", [](host::PrefsStore& s) { s.SetInt("Difficulty", 1); }, host::PrefsKind::Int,
         [](PrefsManager& profile) { EXPECT_EQ(profile.Difficulty(), 0.01f); }},
        {"Kills", [](host::PrefsStore& s) { s.SetString("Kills", "many"); }, host::PrefsKind::String,
         [](PrefsManager& profile) { EXPECT_EQ(profile.Kills(), 0); }},
        {"OST", [](host::PrefsStore& s) { s.SetFloat("OST", 0.0f); }, host::PrefsKind::Float,
         [](PrefsManager& profile) { EXPECT_TRUE(profile.OST()); }},
        {"ControlType", [](host::PrefsStore& s) { s.SetString("ControlType", "1"); }, host::PrefsKind::String,
         [](PrefsManager& profile) { EXPECT_EQ(profile.Control(), ControlType::Absolute); }},
    };
    for (const Case& c : cases) {
        prefs.DeleteAll();
        c.store(prefs);
        LogCapture log;
        // The check performs the read, and the read sets the value aside, so it has to run before
        // the backup and the log are examined.
        c.check(engine.Service<PrefsManager>());
        const std::string backup = std::string(c.key) + ".damaged";
        EXPECT_EQ(prefs.KindOf(backup), c.kept) << c.key;
        EXPECT_EQ(log.Count(LogLevel::Warning, {c.key, backup}), 1) << c.key;
    }
}

// The profile file as found on a player's disk, its difficulty edited to NaN, infinity or 1e30.
TEST_F(PrefsManagerDamageTest, AProfileFileWithADifficultyOutOfRangeStartsAtTheDefault) {
    for (const char* fixture : {"difficulty-nan.prefs", "difficulty-inf.prefs", "difficulty-1e30.prefs"}) {
        testing_support::TempDir dir;
        // Works on a copy in a temporary folder, because the repair writes to the profile and
        // would otherwise change the fixture.
        std::filesystem::copy_file(host::Resources::SourceAssets().parent_path() / "tests/core/fixtures" / fixture,
                                   dir / std::string(host::FilePrefsStore::kFileName));
        std::uint32_t stored = 0;
        {
            host::FilePrefsStore file(dir.path());
            // Taken before the profile manager reads the file, since that read replaces the stored
            // difficulty with the default.
            stored = Bits(file.GetFloat("Difficulty"));
            engine.Service<PrefsManager>().Bind(&file);
            LogCapture log;
            EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.01f) << fixture;
            EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 17) << fixture;  // the rest of the profile is kept
            EXPECT_EQ(log.Count(LogLevel::Warning, {"Difficulty"}), 1) << fixture;
            // The manager goes back to the fixture's store before the local file store is
            // destroyed at the end of this block, or it would be left with a dangling pointer.
            engine.Service<PrefsManager>().Bind(&prefs);
        }
        // A new store on the same folder, opened after the first is gone, shows that both the
        // default and the backup reached the disk.
        host::FilePrefsStore reread(dir.path());
        EXPECT_EQ(reread.GetFloat("Difficulty"), 0.01f) << fixture;
        EXPECT_EQ(Bits(reread.GetFloat("Difficulty.damaged")), stored) << fixture;
    }
}

// TotalCoins grows with the coins earned; at the top of the range of int it stops instead of
// wrapping, and a fall of the balance from the top of the range to its bottom leaves it.
TEST_F(PrefsManagerDamageTest, TotalCoinsStopAtTheEndsOfTheirRange) {
    // Only 47 below the largest int, so earning 1000 coins has to stop at 2147483647.
    prefs.SetInt("TotalCoins", 2147483600);
    prefs.SetInt("Coins", 0);
    engine.Service<PrefsManager>().SetCoins(1000);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 2147483647);
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 1000);
    prefs.SetInt("TotalCoins", -2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be formed by negating a literal.
    prefs.SetInt("Coins", -2147483647 - 1);
    // The balance rises by 4294967295, more than an int can hold; in 32 bits that difference would
    // wrap to -1. Added to -2147483647 it gives 2147483648, one past the top, so the total stops
    // there.
    engine.Service<PrefsManager>().SetCoins(2147483647);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 2147483647);
    // The same distance downwards would wrap to a gain of 1. Coins spent do not lower the total,
    // so it stays at the top.
    engine.Service<PrefsManager>().SetCoins(-2147483647 - 1);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 2147483647);
}

}  // namespace
