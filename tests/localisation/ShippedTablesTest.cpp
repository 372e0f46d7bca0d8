/*
 * Holds the string tables in the source assets to the rules of the game. The fixture lists the
 * files in the localisation folder and gathers every log line above Info; the tests then compare
 * the tables with each other and with what Localisation reads for each language. Load parses a
 * file directly, so its result serves as an independent reference.
 */
#include "localisation/Localisation.hpp"
#include "localisation/StringTable.hpp"
#include "platform/device/Device.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Drops the texts, as tables of different languages can agree only in their keys.
std::set<std::string> KeysOf(const StringMap& strings) {
    std::set<std::string> keys;
    for (const auto& [key, text] : strings) keys.insert(key);
    return keys;
}

class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::SetRoot(host::Resources::SourceAssets());
        // The sink refers to this fixture, so TearDown has to put the old one back.
        oldSink_ = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            if (level != host::LogLevel::Info) problems_ += std::string(line) + "\n";
        });
        // The language list comes from the file names: "English.xml" gives "English". The root
        // must be set before this.
        for (const auto& file : std::filesystem::directory_iterator(host::Resources::Root() / "Localisation"))
            languages_.push_back(file.path().stem().string());
    }
    void TearDown() override {
        Localisation::Unload();
        host::Device::SetLanguageOverride("");
        host::Resources::SetRoot({});
        host::Log::SetSink(oldSink_);
    }
    // A file that cannot be read or parsed gives an empty map, which then fails the comparison of
    // keys.
    StringMap Load(const std::string& language) {
        auto path = "Localisation/" + language + ".xml";
        auto text = host::Resources::LoadText(path);
        if (!text) return {};
        return StringTable::Parse(*text, path).value_or(StringMap{});
    }

    std::vector<std::string> languages_;
    std::string problems_;
    host::Log::Sink oldSink_;
};

TEST_F(ShippedTables, EveryTableHasExactlyTheKeysOfEnglish) {
    // An exact set, so adding or removing a table means changing this list as well.
    const std::set<std::string> expected{"English", "Russian", "German", "French", "Spanish",
                                         "Italian", "Portuguese", "Polish", "Ukrainian"};
    EXPECT_EQ(std::set<std::string>(languages_.begin(), languages_.end()), expected);

    auto english = Load("English");
    // Checked by name because a key absent from every table, English included, would pass the
    // comparison between tables.
    for (const char* key : {"Mission", "Start", "Complete", "Fail", "Next", "Restart", "Level", "MAX",
                            // the bosses' names over their health bar
                            "Boss_Gate", "Boss_Skull", "Boss_Spinner", "Boss_Shamash", "Boss_Marduk"})
        EXPECT_TRUE(english.contains(key)) << key;
    for (const auto& language : languages_) {
        SCOPED_TRACE(language);
        auto table = Load(language);
        EXPECT_EQ(KeysOf(table), KeysOf(english));
        for (const auto& [key, text] : table) EXPECT_FALSE(text.empty()) << key;
    }
    EXPECT_EQ(problems_, "") << "the shipped tables must obey every rule";
}

TEST_F(ShippedTables, EachTableIsTheOneItsLanguageReads) {
    for (const auto& language : languages_) {
        SCOPED_TRACE(language);
        ASSERT_NE(LanguageFromName(language), Languages::Unknown) << "file name is no language";
        Localisation::Unload();
        host::Device::SetLanguageOverride(language);
        // This call loads the table, so it has to come before the look at Strings.
        EXPECT_EQ(Localisation::GetCurrentLanguage(), LanguageFromName(language));
        // Had the language fallen back to English, the strings would differ from its own file.
        EXPECT_EQ(Localisation::Strings, Load(language));
    }
    EXPECT_EQ(problems_, "");
}

}  // namespace
