// The outro's figures: the run tallied from the hub events, written into the panel at the
// finish and again for whatever lands after it, and the mission's best score kept in the profile.
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/MissionReward.hpp"
#include "core/PrefsManager.hpp"
#include "core/ScoreTable.hpp"
#include "core/Upgrade.hpp"
#include "hud/RunStatistics.hpp"
#include "hud/ScoreTableView.hpp"
#include "platform/time/Calendar.hpp"
#include "hud/ScoreTracker.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Run() plays a whole run through the hubs and hands back the panel it filled; the static helpers
// read the panel's texts and colours. Run() leaves the difficulty at 0.02, which is mission 2, so
// a test that plays mission 1 sets 0.01 before each call.
class RunStatisticsTest : public testing_support::GameFixture {
protected:
    /// One run of mission 1: `points` of score, two kills, an escape, three coins and 65 s of play.
    RunStatistics& Run(int points) {
        host::Entity& e = scene().CreateEntity("Outro");
        auto& stats = e.Add<RunStatistics>();
        // Addresses of the component's own pointer fields, so that one loop can give each its
        // Text. The loop's 6 has to match the length of this list.
        host::Text** slots[] = {&stats.textScore, &stats.textKills, &stats.textCoins,
                                &stats.textEscaped, &stats.textTime, &stats.textBest};
        for (std::size_t i = 0; i < 6; ++i) *slots[i] = &scene().CreateEntity("Value", &e).Add<host::Text>();
        auto& view = e.Add<ScoreTableView>();
        for (auto& row : view.rows)
            for (host::Text*& cell : row) cell = &scene().CreateEntity("Cell", &e).Add<host::Text>();
        stats.table = &view;
        host::Entity& wreck = scene().CreateEntity("Wreck");
        engine.Service<LevelEvents>().UpdateLevelState(LevelStates::start);
        Frames(1);
        engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
        engine.Service<EventManager>().UpdateScore(points);
        // One wreck serves for three reports: the two with true are the kills, the one with false
        // is the escape.
        engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, false);
        for (int i = 0; i < 3; ++i) engine.Service<LevelEvents>().PickUpCoin(1);
        // These 65 s read as 1:05 on the panel; the second that passes between the two finishes
        // below must not be added to them.
        RunFor(65);
        engine.Service<PrefsManager>().SetDifficulty(0.02f);  // the level manager moves on before the panel fills
        engine.Service<LevelEvents>().FinishLevel(true);
        RunFor(1);
        engine.Service<LevelEvents>().FinishLevel(false);  // the ship lost after the boss: the time stays
        return stats;
    }
    /// The texts of row `place` of the table, and whether every cell of it is drawn in `color`.
    static ScoreTableView::Cells RowText(const ScoreTableView& view, std::size_t place) {
        ScoreTableView::Cells cells;
        for (std::size_t c = 0; c < cells.size(); ++c) cells[c] = view.rows[place][c]->text;
        return cells;
    }
    static bool RowIn(const ScoreTableView& view, std::size_t place, host::Color color) {
        for (const host::Text* cell : view.rows[place])
            if (cell->color != color) return false;
        return true;
    }
    // The order is the one the expected arrays use: score, kills, coins, escapes, time, best.
    static std::array<std::string, 6> Shown(const RunStatistics& s) {
        return {s.textScore->text, s.textKills->text, s.textCoins->text,
                s.textEscaped->text, s.textTime->text, s.textBest->text};
    }
};

TEST_F(RunStatisticsTest, TheRunsFiguresAndTheMissionsBestScoreKeptInTheProfile) {
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    RunStatistics& first = Run(1200);
    EXPECT_EQ(Shown(first), (std::array<std::string, 6>{"0001200", "2", "3", "1", "1:05", "0001200"}));
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 1200);
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(2), 0) << "the mission played, not the next one";

    // The first panel goes so that it does not tally the second run as well. The difficulty is set
    // back because Run() moved it to 0.02.
    scene().Destroy(first.entity());
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    RunStatistics& second = Run(700);
    EXPECT_EQ(second.textScore->text, "0000700");
    EXPECT_EQ(second.textBest->text, "0001200") << "a lower score leaves the best as it was";
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 1200);
}

TEST_F(RunStatisticsTest, WhatLandsAfterTheFinishCountsOnThePanelAsOnTheHud) {
    // Bullets still flying kill after the ship is lost; a boss's coins reach the ship after the
    // win. The HUD, the panel and the best score tell one score.
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    // A HUD score that adds up the same events on its own, made before the run so that it hears
    // the first points: 300 from the run and 2 x 100 late make 500 on both. The panel's kills go
    // from 2 to 4 and its coins from 3 to 43.
    auto& hud = scene().CreateEntity("Score");
    hud.Add<host::Text>();
    auto& tracker = hud.Add<ScoreTracker>();
    RunStatistics& stats = Run(300);
    host::Entity& wreck = scene().CreateEntity("Late wreck");
    for (int i = 0; i < 2; ++i) {
        engine.Service<EventManager>().UpdateScore(100);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
    }
    for (int i = 0; i < 40; ++i) engine.Service<LevelEvents>().PickUpCoin(1);
    Frames(1);
    EXPECT_EQ(tracker.totalScore(), 500);
    EXPECT_EQ(Shown(stats), (std::array<std::string, 6>{"0000500", "4", "43", "1", "1:05", "0000500"}));
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 500);
}

TEST_F(RunStatisticsTest, TheRunEntersTheMissionsTableHighlightedAndMovesUpAsLatePointsLand) {
    engine.Service<host::Calendar>().Fix("2027-03-04");
    // Mission 1 already holds 900, 600 and 300. The run's 600 ties with the second and ranks below
    // it, at index 2, which pushes the 300 down to index 3.
    for (int score : {900, 600, 300}) engine.Service<PrefsManager>().AddScore(1, {score, "2026-01-01", 0.01f, {3, 0, 0, 0}, 100});
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    // A hangar of four different levels, so that each shows in its own column.
    const int levels[] = {4, 1, 3, 2};
    for (std::size_t i = 0; i < Upgrade::kTypes.size(); ++i)
        Upgrade(engine.Service<PrefsManager>(), Upgrade::kTypes[i]).NewData(levels[i], 5, 100, 2);
    RunStatistics& stats = Run(600);
    const ScoreTableView& view = *stats.table;
    EXPECT_EQ(view.highlighted(), 2u) << "below the earlier 600";
    // A copy, taken while the run is third; the points sent later move the entry itself to index
    // 0.
    const ScoreEntry mine = engine.Service<PrefsManager>().Scores(1).entries()[2];
    EXPECT_EQ(mine.date, "2027-03-04");
    EXPECT_EQ(mine.difficulty, 0.01f) << "the mission's, not the next one's";
    EXPECT_EQ(mine.gameSpeed, 100);
    // Index 2 is printed as place 3, and the difficulty 0.01 as 1%.
    EXPECT_EQ(RowText(view, 2), (ScoreTableView::Cells{"3.", "0000600", "2027-03-04", "1%", "4", "1", "3", "2", "100%"}));
    for (std::size_t i = 0; i < view.rows.size(); ++i)
        EXPECT_TRUE(RowIn(view, i, i == 2 ? ScoreTableView::kHighlight : ScoreTableView::kPlain)) << i;
    EXPECT_EQ(RowText(view, 4), ScoreTableView::Cells{}) << "four runs: the rest blank";

    // Points after the finish move the run's own entry up; they add no second one.
    engine.Service<EventManager>().UpdateScore(400);
    EXPECT_EQ(view.highlighted(), 0u);
    EXPECT_EQ(engine.Service<PrefsManager>().Scores(1).entries().size(), 4u);
    EXPECT_EQ(engine.Service<PrefsManager>().Scores(1).entries()[0].score, 1000);
    EXPECT_TRUE(RowIn(view, 0, ScoreTableView::kHighlight));
    EXPECT_TRUE(RowIn(view, 3, ScoreTableView::kPlain));
}

TEST_F(RunStatisticsTest, ARunBelowAFullTableIsNotEnteredNorHighlighted) {
    // Ten entries, 1000 to 1009, fill the table. The run's 1000 only ties with the lowest, and a
    // tie ranks below the earlier entry, so no place is left for it.
    for (int i = 0; i < 10; ++i) engine.Service<PrefsManager>().AddScore(1, {1000 + i, "2026-01-01", 0.01f, {3, 0, 0, 0}, 100});
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    RunStatistics& stats = Run(1000);
    EXPECT_EQ(stats.table->highlighted(), std::nullopt);
    EXPECT_EQ(engine.Service<PrefsManager>().Scores(1).entries().back().score, 1000);
    for (std::size_t i = 0; i < ScoreTable::kSize; ++i) EXPECT_TRUE(RowIn(*stats.table, i, ScoreTableView::kPlain)) << i;
}

TEST_F(RunStatisticsTest, TheFirstFinishPaysTheMissionRewardOnceAndShowsIt) {
    struct Case {
        float difficulty;  // mission 1 at 0.01
        bool won;
        int reward;
    };
    // The amounts fit 150 for mission 1 and 10 more for each mission after it, so mission 11 pays
    // 150 + 100 = 250. A loss pays a quarter with the fraction dropped: 37.5 becomes 37 and 62.5
    // becomes 62.
    const Case cases[] = {{0.01f, true, 150}, {0.01f, false, 37}, {0.11f, true, 250}, {0.11f, false, 62}};
    for (const Case& c : cases) {
        engine.Service<PrefsManager>().SetDifficulty(c.difficulty);
        // Each case starts from 40 coins, so the reward has to be added to a balance, as in 40 +
        // 37 = 77, and the last case's pay does not carry over.
        engine.Service<PrefsManager>().SetCoins(40);
        host::Entity& e = scene().CreateEntity("Outro");
        auto& stats = e.Add<RunStatistics>();
        // Only the reward text is bound; the other figures and the table stay unset, so a finish
        // has to work without them.
        stats.textReward = &scene().CreateEntity("Value", &e).Add<host::Text>();
        // Counts the calls apart from the coins, so that a second announcement shows even if it
        // carries 0. It lives on the stack for one case and has to be unsubscribed before the case
        // ends.
        struct Tally {
            int paid = 0, told = 0;
            void Paid(int coins) { paid += coins, ++told; }
        } tally;
        engine.Service<LevelEvents>().OnMissionReward.Subscribe<&Tally::Paid>(&tally);
        engine.Service<LevelEvents>().UpdateLevelState(LevelStates::start);
        Frames(1);
        engine.Service<LevelEvents>().FinishLevel(c.won);
        // The opposite outcome covers both orders: a win reported after a loss does not top up the
        // 37 to 150.
        engine.Service<LevelEvents>().FinishLevel(!c.won);  // a second finish pays nothing more
        EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 40 + c.reward) << c.difficulty << " " << c.won;
        EXPECT_EQ(stats.textReward->text, "+" + std::to_string(c.reward));
        engine.Service<LevelEvents>().OnMissionReward.Unsubscribe<&Tally::Paid>(&tally);
        EXPECT_EQ(tally.told, 1);
        EXPECT_EQ(tally.paid, c.reward);
        // The panel has to be gone before the next case, or two of them would hear the next
        // finish.
        scene().Destroy(e);
        Frames(1);
    }
    EXPECT_EQ(MissionReward::For(true, 0), 150) << "below the first mission counts as the first";
    // Ten more coins a mission would go far past the range of int here, so the sum has to stop at
    // the largest value and not wrap.
    EXPECT_EQ(MissionReward::For(true, 2147483647), 2147483647) << "saturates";
}

TEST_F(RunStatisticsTest, TimesAndDamagedBestScores) {
    // Seconds are cut, not rounded, so 59.9 gives 0:59. Minutes take two digits only behind an
    // hour: 3725 = 3600 + 2 x 60 + 5 gives 1:02:05, while 600 gives 10:00.
    EXPECT_EQ(RunStatistics::FormatTime(0), "0:00");
    EXPECT_EQ(RunStatistics::FormatTime(59.9), "0:59");
    EXPECT_EQ(RunStatistics::FormatTime(600), "10:00");
    EXPECT_EQ(RunStatistics::FormatTime(3725), "1:02:05");
    EXPECT_EQ(RunStatistics::FormatTime(-3), "0:00");
    // A negative best score reads back as 0, the same as for a mission that has none.
    engine.Service<PrefsManager>().SetBestScore(4, -50);
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(4), 0);
}

}  // namespace
