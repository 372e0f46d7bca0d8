// The options of play and accessibility: each under its own profile key, with a default that keeps
// the game as it was, refused when not one of its values, and set aside with one warning when the
// stored value is damaged. Every name a row shows is in every string table.
#include "core/Options.hpp"
#include "localisation/StringTable.hpp"
#include "platform/resources/Resources.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using host::LogLevel;
using Option = Options::Option;
using testing_support::LogCapture;

namespace {

// Adds nothing of its own; the tests need the fixture for the profile store that the static
// Options functions read and write.
class OptionsTest : public testing_support::GameFixture {};

TEST_F(OptionsTest, AFreshProfileKeepsTheGameAsItWasAndWritesNothing) {
    LogCapture log;
    EXPECT_EQ(Options::HurtBoxDisplay(), Options::HurtBox::Always);
    EXPECT_EQ(Options::Bullets(), Options::BulletStyle::Standard);
    EXPECT_EQ(Options::BulletArtSuffix(), "");
    EXPECT_EQ(Options::GameSpeedPercent(), 100);
    EXPECT_EQ(Options::GameSpeed(), 1.0f);
    EXPECT_EQ(Options::FingerLeadUnits(), 1.0f);  // the one unit the ship always flew ahead
    EXPECT_EQ(Options::SensitivityPercent(), 100);
    EXPECT_EQ(Options::TextScale(), 1.0f);
    // Comes after the getters on purpose: reading a default must not write it into the profile.
    for (const Options::Row& row : Options::Rows()) EXPECT_FALSE(prefs.HasKey(std::string(row.key))) << row.key;
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(OptionsTest, EveryValueIsStoredUnderItsOwnKeyAndReadBack) {
    std::set<std::string_view> keys;
    for (const Options::Row& row : Options::Rows()) {
        // insert reports false for a key already present, so two options sharing a key fail here.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key << " twice";
        // Compares addresses, so RowOf has to return the entry of the table itself and not a copy.
        EXPECT_EQ(&Options::RowOf(row.option), &row);
        for (const Options::Choice& choice : row.choices) {
            Options::Set(row.option, choice.stored);
            // Reads the store directly, past Options, so a setter and getter that agreed on a
            // wrong key would still fail.
            EXPECT_EQ(prefs.GetInt(std::string(row.key)), choice.stored) << row.key;
            EXPECT_EQ(Options::Get(row.option), choice.stored) << row.key;
            EXPECT_EQ(Options::CurrentLabel(row.option), choice.label) << row.key;
        }
    }
    // The rows above prove storage only; these values check what the stored integers turn into,
    // such as 60 percent becoming a factor of 0.6.
    Options::Set(Option::FingerLead, 0);
    Options::Set(Option::TextSize, 1);
    Options::Set(Option::GameSpeed, 60);
    Options::Set(Option::Bullets, 2);
    EXPECT_EQ(Options::FingerLeadUnits(), 0.0f);
    EXPECT_GT(Options::TextScale(), 1.0f);
    EXPECT_FLOAT_EQ(Options::GameSpeed(), 0.6f);
    EXPECT_EQ(Options::BulletArtSuffix(), "_colourvision");
}

TEST_F(OptionsTest, AValueThatIsNotOneOfTheOptionsIsRefused) {
    // 80 differs from the default of 100, so the check below can tell a refused value, which
    // leaves 80 in place, from a reset to the default.
    Options::Set(Option::GameSpeed, 80);
    LogCapture log;
    for (int bad : {0, 70, 101, -100}) Options::Set(Option::GameSpeed, bad);
    EXPECT_EQ(Options::GameSpeedPercent(), 80);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"\"GameSpeed\"", "not one of its values"}), 4);
}

TEST_F(OptionsTest, NextWalksTheValuesInOrderAndComesBackToTheFirst) {
    for (const Options::Row& row : Options::Rows()) {
        prefs.DeleteAll();
        // Starts from the first choice explicitly, because the default need not be the first one
        // in the row.
        Options::Set(row.option, row.choices.front().stored);
        // Takes as many steps as there are choices, so the last one wraps. With three choices the
        // expected indices are 1, 2 and 0.
        for (std::size_t i = 1; i <= row.choices.size(); ++i) {
            Options::Set(row.option, Options::Next(row.option));
            EXPECT_EQ(Options::Get(row.option), row.choices[i % row.choices.size()].stored) << row.key << " step " << i;
        }
    }
}

TEST_F(OptionsTest, ADamagedStoredValueFallsBackToTheDefaultWithOneWarning) {
    struct Damage {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture anything and receive the store
        // and the key as arguments.
        void (*store)(host::PrefsStore&, const std::string&);
        host::PrefsKind kept;
    };
    // The float 1.0 is damage even for an option that accepts 1, because the type has to match as
    // well. The integer 7 is in no row's list of values.
    const Damage damages[] = {
        {"a text", [](host::PrefsStore& s, const std::string& k) { s.SetString(k, "large"); }, host::PrefsKind::String},
        {"a float", [](host::PrefsStore& s, const std::string& k) { s.SetFloat(k, 1.0f); }, host::PrefsKind::Float},
        {"an unknown int", [](host::PrefsStore& s, const std::string& k) { s.SetInt(k, 7); }, host::PrefsKind::Int},
    };
    for (const Options::Row& row : Options::Rows())
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(row.key) + " holding " + d.what);
            // Also clears the backup left by the previous case, so the kind checked at the end
            // belongs to this one.
            prefs.DeleteAll();
            const std::string key(row.key);
            d.store(prefs, key);
            LogCapture log;
            EXPECT_EQ(Options::Get(row.option), row.fallback);
            // The second read finds the damage already set aside and must stay silent, which is
            // why one problem is expected after two reads.
            EXPECT_EQ(Options::Get(row.option), row.fallback);
            EXPECT_EQ(log.Problems().size(), 1u);
            // The warning has to name both the option's key and the key holding the backup.
            EXPECT_EQ(log.Count(LogLevel::Warning, {("\"" + key + "\"").c_str(), (key + ".damaged").c_str()}), 1);
            EXPECT_EQ(prefs.KindOf(key + ".damaged"), d.kept);  // nothing the player had is lost
        }
}

// With no store bound, a valid value is dropped with a warning instead of being remembered
// elsewhere, so the getter still gives the default.
TEST_F(OptionsTest, UnboundTheDefaultsAnswerAndSettersAreDropped) {
    PrefsManager::Bind(nullptr);
    LogCapture log;
    Options::Set(Option::HurtBox, 2);
    EXPECT_EQ(Options::HurtBoxDisplay(), Options::HurtBox::Always);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"\"HurtBox\"", "not kept"}), 1);
}

// A plain test without the fixture: it needs only the source assets and the static table of rows,
// not an engine or a profile.
TEST(OptionsStrings, EveryNameARowShowsIsInEveryStringTable) {
    host::Resources::SetRoot(host::Resources::SourceAssets());
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(host::Resources::Root() / "Localisation")) {
        const std::string path = "Localisation/" + file.path().filename().string();
        const auto text = host::Resources::LoadText(path);
        ASSERT_TRUE(text) << path;
        // A table that cannot be parsed becomes an empty map, so each missing name is reported
        // with its path instead of the test reading an absent value.
        const StringMap table = StringTable::Parse(*text, path).value_or(StringMap{});
        for (const Options::Row& row : Options::Rows()) {
            EXPECT_TRUE(table.contains(std::string(row.label))) << path << " " << row.label;
            for (const Options::Choice& c : row.choices) EXPECT_TRUE(table.contains(std::string(c.label))) << path << " " << c.label;
        }
        ++tables;
    }
    // Keeps the loop from passing over an empty or incomplete folder. The number has to change
    // when a table is added or removed.
    EXPECT_EQ(tables, 9);
    // The root is shared static state, so it is reset for the tests that run after this one.
    host::Resources::SetRoot({});
}

}  // namespace
