/*
 * Feeds string tables that break one rule each, or one rule many times, to the localisation and
 * checks both the answers and the logged warnings. A test writes a document, sets the device
 * language, and the first GetString loads the table, so warnings can be read only after a lookup.
 * Damage to the XML itself discards the whole table, while a bad entry costs only that entry.
 */
#include "localisation/Localisation.hpp"

#include "TableFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Broken {
    const char* what;
    std::string document;
    StringMap strings;                  // what the table still answers
    std::vector<std::string> warnings;  // parts of the one warning expected
};

const std::vector<Broken> kCases = {
    {"not well-formed",
     "<strings>\n  <string name=\"A\">a</string>\n  <string name=\"B\">b</strin>\n</strings>\n",
     {},
     {"Localisation/English.xml, line 3, column ", "(byte ", "not used"}},
    {"no root element", "", {}, {"Localisation/English.xml, line 1, column 1 (byte 0)"}},
    {"entry without a name",
     "<strings>\n  <string name=\"A\">a</string>\n  <string key=\"B\">b</string>\n</strings>\n",
     {{"A", "a"}},
     {"Localisation/English.xml, line 3, column 4 (byte 43)", "<string> has no \"name\""}},
    {"key used twice",
     "<strings>\n  <string name=\"A\">first</string>\n  <string name=\"A\">second</string>\n</strings>\n",
     {{"A", "first"}},
     {"line 3", "\"A\" is used a second time (first at line 2", "first is kept"}},
    {"comment among the entries",
     "<strings>\n  <!-- note -->\n  <string name=\"A\">a</string>\n</strings>\n",
     {{"A", "a"}},
     {"line 2", "a comment among the entries"}},
    {"text among the entries",
     "<strings>\n  stray\n  <string name=\"A\">a</string>\n</strings>\n",
     {{"A", "a"}},
     {"line 1", "text among the entries"}},
    {"CDATA among the entries",
     "<strings><![CDATA[x]]><string name=\"A\">a</string></strings>",
     {{"A", "a"}},
     {"a CDATA section among the entries"}},
};

using BrokenTableTest = TableFixture;

TEST_F(BrokenTableTest, EachBrokenRuleIsReportedWithItsPlaceAndLookupsKeepAnswering) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // A loaded table is kept, so without this every later case would be answered from the
        // first one.
        Localisation::Unload();
        warnings.clear();
        WriteDocument("English", c.document);
        UseDeviceLanguage("English");
        // An empty map stands for a table that was thrown away, where each lookup gives the
        // placeholder text.
        EXPECT_EQ(Localisation::GetString("A"), c.strings.empty() ? "Unknown string" : c.strings.at("A"));
        EXPECT_EQ(Localisation::Strings, c.strings);
        // Must stop the test here, since the loop below reads the first element.
        ASSERT_GE(warnings.size(), 1u);
        for (const auto& part : c.warnings)
            EXPECT_NE(warnings[0].find(part), std::string::npos) << "missing \"" << part << "\" in: " << warnings[0];
    }
}

// The document begins with a UTF-8 byte order mark. Neither that, nor comments outside the root,
// nor the blank line between entries counts as a node among the entries.
TEST_F(BrokenTableTest, WellFormedTableWithDeclarationAndOuterCommentIsQuiet) {
    WriteDocument("English",
                  "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- about this table -->\n"
                  "<strings>\n\n  <string name=\"A\">a</string>\n</strings>\n<!-- end -->\n");
    UseDeviceLanguage("English");
    EXPECT_EQ(Localisation::GetString("A"), "a");
    EXPECT_TRUE(warnings.empty()) << AllWarnings();
}

// Each kind of fault is reported once in full and then counted: a key used 100,000 times (a
// table that took minutes and wrote 18 MB of warnings) gives two lines.
TEST_F(BrokenTableTest, AFaultRepeatedManyTimesIsReportedOnceWithACount) {
    std::string entries = "  <string name=\"A\">first</string>\n";
    for (int i = 0; i < 100000; ++i) entries += "  <string name=\"A\">again</string>\n";
    entries += "  <!-- one -->\n  <!-- two -->\n  <string>nameless</string>\n";
    WriteTable("English", entries);
    UseDeviceLanguage("English");
    EXPECT_EQ(Localisation::GetString("A"), "first");
    // Three full reports, one each for the repeated key, the comment and the nameless entry, then
    // two counts: the second comment, and 100000 repeats less the one already reported.
    ASSERT_EQ(warnings.size(), 5u) << AllWarnings();
    EXPECT_NE(warnings[0].find("\"A\" is used a second time (first at line 3"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("line 4"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("a comment among the entries"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("has no \"name\""), std::string::npos) << warnings[2];
    EXPECT_NE(warnings[3].find("1 more nodes that are not entries"), std::string::npos) << warnings[3];
    EXPECT_NE(warnings[4].find("99999 more keys used a second time"), std::string::npos) << warnings[4];
    EXPECT_NE(warnings[4].find("line 100003"), std::string::npos) << warnings[4];  // the last of them
}

// One byte over the limit is enough. The warning names the file and its actual size, and the
// lookup is answered from the English table.
TEST_F(BrokenTableTest, ATableBeyondTheSizeLimitIsRefusedUnreadAndEnglishUsed) {
    WriteTable("English", "  <string name=\"A\">a</string>\n");
    WriteTable("Russian", "  <string name=\"A\">а</string>\n");
    // Sparse: the file is large without filling the disk, and reading it whole would take memory.
    std::filesystem::resize_file(host::Resources::Root() / "Localisation/Russian.xml", StringTable::kMaxBytes + 1);
    UseDeviceLanguage("Russian");
    EXPECT_EQ(Localisation::GetString("A"), "a");
    ASSERT_GE(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Localisation/Russian.xml"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(std::to_string(StringTable::kMaxBytes + 1) + " bytes, more than"), std::string::npos)
        << warnings[0];
}

}  // namespace
