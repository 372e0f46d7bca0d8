// A mission's table of ten best scores: best first, ties below the earlier run, the eleventh
// dropped, a late rise moving an entry up; the stored form read back, and stored entries the game
// could not have written set aside with one warning each while the others stay.
#include "core/PrefsManager.hpp"
#include "core/ScoreTable.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using host::LogLevel;
using testing_support::LogCapture;

namespace {

ScoreEntry Entry(int score, std::string date = "2026-01-01") { return {score, std::move(date), 0.25f, {3, 1, 0, 2}, 100}; }

std::vector<int> Scores(const ScoreTable& table) {
    std::vector<int> out;
    for (const ScoreEntry& e : table.entries()) out.push_back(e.score);
    return out;
}

TEST(ScoreTableTest, InsertsBestFirstTiesBelowTheEarlierAndDropsTheEleventh) {
    ScoreTable table;
    const struct {
        int score;
        std::optional<std::size_t> place;
    } steps[] = {{500, 0}, {900, 0}, {700, 1}, {100, 3}, {700, 2}, {900, 1},  // ties go below
                 {50, 6},  {60, 6},  {40, 8},  {30, 9},                       // full: ten entries
                 {20, std::nullopt},  {30, std::nullopt},  // below the last, or equal to it: not kept
                 {1000, 0}};                                // a new best pushes the tenth out
    int day = 0;  // each run a day later
    for (const auto& s : steps) {
        char date[16];
        std::snprintf(date, sizeof date, "2026-01-%02d", ++day);
        EXPECT_EQ(table.Insert(Entry(s.score, date)), s.place) << s.score;
    }
    EXPECT_EQ(Scores(table), (std::vector<int>{1000, 900, 900, 700, 700, 500, 100, 60, 50, 40}));
    // Of two equal scores the earlier keeps the higher place.
    EXPECT_EQ(table.entries()[1].date, "2026-01-02");
    EXPECT_EQ(table.entries()[2].date, "2026-01-06");
}

TEST(ScoreTableTest, ALateRiseMovesTheEntryUp) {
    ScoreTable table;
    for (int s : {900, 700, 500}) table.Insert(Entry(s));
    EXPECT_EQ(table.Raise(2, 800), 1u);
    EXPECT_EQ(Scores(table), (std::vector<int>{900, 800, 700}));
    EXPECT_EQ(table.Raise(1, 900), 1u) << "an equal score stays below the earlier";
    EXPECT_EQ(table.Raise(1, 100), 1u) << "a lower score changes nothing";
    EXPECT_EQ(table.Raise(7, 5000), 7u) << "no such place";
    EXPECT_EQ(Scores(table), (std::vector<int>{900, 900, 700}));
}

TEST(ScoreTableTest, TheStoredFormReadsBackAndTextsTheGameCouldNotWriteAreRefused) {
    const ScoreEntry e{123456, "2027-01-04", 0.0123f, {10, 0, 4, 5}, 150};
    EXPECT_EQ(ScoreTable::Encode(e), "123456 2027-01-04 0.0122999996 10,0,4,5 150");
    EXPECT_EQ(ScoreTable::Decode(ScoreTable::Encode(e)), e);
    for (const char* bad : {"", "100", "100 2026-01-01 0.5 1,2,3,4", "100 2026-01-01 0.5 1,2,3,4 100 7",
                            "-5 2026-01-01 0.5 1,2,3,4 100", "100 2026-02-30 0.5 1,2,3,4 100", "100 26-01-01 0.5 1,2,3,4 100",
                            "100 2026-01-01 nan 1,2,3,4 100", "100 2026-01-01 0.5 1,2,3 100", "100 2026-01-01 0.5 1,2,-3,4 100",
                            "100  2026-01-01 0.5 1,2,3,4 100", "1e3 2026-01-01 0.5 1,2,3,4 100", "100 2026-01-01 0.5 1,2,3,4 x"})
        EXPECT_EQ(ScoreTable::Decode(bad), std::nullopt) << '"' << bad << '"';
}

class ScoreTableProfileTest : public testing_support::GameFixture {
protected:
    PrefsManager& profile() { return engine.Service<PrefsManager>(); }
};

TEST_F(ScoreTableProfileTest, EachMissionKeepsItsOwnTableInTheProfile) {
    EXPECT_TRUE(profile().Scores(2).entries().empty());
    EXPECT_EQ(profile().AddScore(2, Entry(300)), 0u);
    EXPECT_EQ(profile().AddScore(2, Entry(400)), 0u);
    EXPECT_EQ(profile().AddScore(3, Entry(100)), 0u);
    EXPECT_EQ(Scores(profile().Scores(2)), (std::vector<int>{400, 300}));
    EXPECT_EQ(Scores(profile().Scores(3)), (std::vector<int>{100}));
    EXPECT_EQ(prefs.GetString("Scores.2.1"), ScoreTable::Encode(Entry(400)));
    EXPECT_EQ(prefs.GetString("Scores.2.2"), ScoreTable::Encode(Entry(300)));
    EXPECT_EQ(profile().RaiseScore(2, 1, 500), 0u);
    EXPECT_EQ(Scores(profile().Scores(2)), (std::vector<int>{500, 400}));
}

TEST_F(ScoreTableProfileTest, ADamagedStoredEntryIsSetAsideWithOneWarningAndTheOthersStay) {
    prefs.SetString("Scores.1.1", ScoreTable::Encode(Entry(900)));
    prefs.SetString("Scores.1.2", "900 yesterday");
    prefs.SetInt("Scores.1.3", 700);
    prefs.SetString("Scores.1.4", ScoreTable::Encode(Entry(800)));  // out of order: placed by its score
    LogCapture log;
    EXPECT_EQ(Scores(profile().Scores(1)), (std::vector<int>{900, 800}));
    EXPECT_EQ(log.Count(LogLevel::Warning, {"\"Scores.1.2\"", "Scores.1.2.damaged"}), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"\"Scores.1.3\"", "Scores.1.3.damaged"}), 1);
    EXPECT_EQ(log.Problems().size(), 2u);
    EXPECT_EQ(prefs.GetString("Scores.1.2.damaged"), "900 yesterday");
    EXPECT_EQ(prefs.GetInt("Scores.1.3.damaged"), 700);
    EXPECT_EQ(Scores(profile().Scores(1)), (std::vector<int>{900, 800}));
    EXPECT_EQ(log.Problems().size(), 2u) << "reported once";
    // A new entry rewrites the table in order, without gaps.
    EXPECT_EQ(profile().AddScore(1, Entry(850)), 1u);
    EXPECT_EQ(prefs.GetString("Scores.1.3"), ScoreTable::Encode(Entry(800)));
    EXPECT_FALSE(prefs.HasKey("Scores.1.4"));
}

}  // namespace
