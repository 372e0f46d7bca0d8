/*
 * Checks which string table answers a lookup and which language is then reported as current. The
 * first GetString or GetCurrentLanguage loads the table for the device language, falling back to
 * the whole English table when there is none or it cannot be used; the reported language stays
 * that of the device. What is loaded stays until Unload, so tests that try several languages
 * unload before each one.
 */
#include "localisation/Localisation.hpp"

#include "TableFixture.hpp"
#include "platform/device/LocaleNames.hpp"

#include <gtest/gtest.h>

namespace {

const char* kEnglish =
    "  <string name=\"Mission\">Mission</string>\n"
    "  <string name=\"Next\">Next</string>\n";
// Has no "Next", which lets a test tell a per-key fallback from a whole-table one.
const char* kRussian = "  <string name=\"Mission\">Миссия</string>\n";

using LocalisationTest = TableFixture;

TEST_F(LocalisationTest, DeviceLanguageWithATableReadsThatTable) {
    WriteTable("English", kEnglish);
    WriteTable("Russian", kRussian);
    UseDeviceLanguage("Russian");
    EXPECT_EQ(Localisation::GetString("Mission"), "Миссия");
    EXPECT_EQ(Localisation::CurrentLanguage, Languages::Russian);
    // No per-key fallback to English, and keys are case-sensitive.
    EXPECT_EQ(Localisation::GetString("Next"), "Unknown string");
    EXPECT_EQ(Localisation::GetString("mission"), "Unknown string");
    EXPECT_TRUE(warnings.empty()) << AllWarnings();
}

// The language and the table it reads are separate results: Korean is reported while the texts are
// English, and no warning is logged for it.
TEST_F(LocalisationTest, LanguageWithoutATableReadsEnglishButKeepsItsName) {
    WriteTable("English", kEnglish);
    WriteTable("Russian", kRussian);
    UseDeviceLanguage("Korean");
    EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::Korean);
    EXPECT_EQ(Localisation::GetString("Mission"), "Mission");
    EXPECT_TRUE(warnings.empty()) << "a language without a table is expected: " << AllWarnings();
}

TEST_F(LocalisationTest, NameThatIsNoLanguageGivesUnknownAndEnglish) {
    WriteTable("English", kEnglish);
    // Near misses count as no language too: "Russia" is not taken for Russian.
    for (const char* name : {"ChineseSimplified", "Russia", "Klingon", ""}) {
        Localisation::Unload();
        UseDeviceLanguage(name);
        EXPECT_EQ(Localisation::GetString("Mission"), "Mission") << name;
        EXPECT_EQ(Localisation::CurrentLanguage, Languages::Unknown) << name;
    }
}

TEST_F(LocalisationTest, LanguageNamesAreTakenInAnyCase) {
    WriteTable("English", kEnglish);
    WriteTable("Russian", kRussian);
    for (const char* name : {"russian", "RUSSIAN", "rUsSiAn"}) {
        Localisation::Unload();
        UseDeviceLanguage(name);
        EXPECT_EQ(Localisation::GetString("Mission"), "Миссия") << name;
        EXPECT_EQ(Localisation::CurrentLanguage, Languages::Russian) << name;
    }
}

TEST_F(LocalisationTest, TableLanguagesAreThoseWithATable) {
    WriteTable("English", kEnglish);
    WriteTable("Russian", kRussian);
    WriteTable("Klingon", kEnglish);  // no language of the game
    // The order is part of the check: Russian comes first although its table was written second.
    EXPECT_EQ(Localisation::TableLanguages(), (std::vector<Languages>{Languages::Russian, Languages::English}));
}

TEST_F(LocalisationTest, FirstLookupLoadsOnceAndLaterLookupsKeepTheTable) {
    WriteTable("English", kEnglish);
    UseDeviceLanguage("English");
    // Reading the field does not load anything, unlike GetCurrentLanguage, so it still shows the
    // state before the first lookup.
    EXPECT_EQ(Localisation::CurrentLanguage, Languages::Undefined);
    EXPECT_EQ(CountInfo("LoadLanguage"), 0);

    EXPECT_EQ(Localisation::GetString("Mission"), "Mission");
    // Both the file and the device language change after the load, and neither may have an effect
    // until an Unload.
    WriteTable("English", "  <string name=\"Mission\">Changed</string>\n");
    UseDeviceLanguage("German");
    EXPECT_EQ(Localisation::GetString("Mission"), "Mission");
    EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::English);
    EXPECT_EQ(CountInfo("LoadLanguage"), 1);
}

// Text pieces are joined in document order with the tags dropped: "Level ", "up ", "now" and "!"
// make one string. A blank entry keeps its space, and an empty one gives an empty text, not the
// placeholder for an unknown key.
TEST_F(LocalisationTest, EntryTextIsItsInnerTextWithoutMarkup) {
    WriteTable("English",
               "  <string name=\"Nested\">Level <b>up <i>now</i></b>!</string>\n"
               "  <string name=\"Data\"><![CDATA[a < b]]> &amp; c</string>\n"
               "  <string name=\"Space\"> </string>\n"
               "  <string name=\"Empty\"/>\n");
    UseDeviceLanguage("English");
    EXPECT_EQ(Localisation::GetString("Nested"), "Level up now!");
    EXPECT_EQ(Localisation::GetString("Data"), "a < b & c");
    EXPECT_EQ(Localisation::GetString("Space"), " ");
    EXPECT_EQ(Localisation::GetString("Empty"), "");
    EXPECT_TRUE(warnings.empty()) << AllWarnings();
}

TEST_F(LocalisationTest, MissingEnglishTableLeavesEveryLookupUnknown) {
    // English looks for its own table and Korean arrives there by fallback; both must warn about
    // the English file.
    for (const char* name : {"English", "Korean"}) {
        Localisation::Unload();
        // Cleared for each name, so the second pass cannot succeed on the first one's warning.
        warnings.clear();
        UseDeviceLanguage(name);
        EXPECT_EQ(Localisation::GetString("Mission"), "Unknown string") << name;
        EXPECT_EQ(Localisation::GetCurrentLanguage(), LanguageFromName(name));
        EXPECT_NE(AllWarnings().find("Localisation/English.xml"), std::string::npos) << AllWarnings();
    }
}

TEST_F(LocalisationTest, UnusableOwnTableFallsBackToEnglish) {
    WriteTable("English", kEnglish);
    WriteDocument("Russian", "<strings>\n  <string name=\"Mission\">Миссия</string>\n");
    UseDeviceLanguage("Russian");
    EXPECT_EQ(Localisation::GetString("Mission"), "Mission");
    EXPECT_EQ(Localisation::GetString("Next"), "Next");
    EXPECT_EQ(Localisation::CurrentLanguage, Languages::Russian);
    // The position counts characters, not bytes, along the line.
    EXPECT_NE(AllWarnings().find("Localisation/Russian.xml, line 2, column 41 (byte 56)"), std::string::npos)
        << AllWarnings();
}

TEST_F(LocalisationTest, LanguageNamesRoundTripAndHostNamesAreMembers) {
    for (int i = 0; i < LanguageCount; ++i)
        EXPECT_EQ(static_cast<int>(LanguageFromName(LanguageName(static_cast<Languages>(i)))), i);
    // The count is the first value past the members, and it is named like an unknown language.
    EXPECT_EQ(LanguageName(static_cast<Languages>(LanguageCount)), "Unknown");
    // Pins two numeric values, so that reordering the members is noticed here.
    EXPECT_EQ(static_cast<int>(Languages::Korean), 14);
    EXPECT_EQ(static_cast<int>(Languages::Hungarian), 40);
    // A name the host can report but the enumeration lacks would silently turn into Unknown.
    for (const auto& entry : host::LocaleNames::Table())
        EXPECT_NE(LanguageFromName(entry.name), Languages::Unknown) << entry.name;
}

}  // namespace
