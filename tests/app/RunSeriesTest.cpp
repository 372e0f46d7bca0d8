/*
 * Checks the text that a series of runs prints: a line for a single run and a summary of several.
 * Outcomes come from one helper that keeps kills, coins and escapes fixed, and whole strings are
 * compared, so a change of wording, order or rounding fails.
 */
#include "app/RunSeries.hpp"

#include <gtest/gtest.h>

namespace {

RunOutcome Outcome(std::optional<bool> won, double seconds, std::vector<std::string> hits) {
    RunOutcome run;
    run.won = won;
    run.seconds = seconds;
    run.hits = std::move(hits);
    run.kills = 12, run.coins = 30, run.escapes = 4;
    // The outer test asks whether a result is set, the inner one what it is: a loss is set and
    // earns 50, an unfinished run earns 0.
    run.reward = won ? (*won ? 200 : 50) : 0;
    return run;
}

TEST(RunSeries, EachRunIsOneLineWithHowItEndedAndWhatHitTheShip) {
    struct Case {
        RunOutcome run;
        std::string line;
    };
    // 412.25 is exact in binary, so one decimal is a tie, and the expected 412.2 has it go to the
    // even digit.
    const Case cases[] = {
        {Outcome(true, 412.25, {}), "run 3 (seed 9): won in 412.2 s; hits 0; kills 12, coins 30, escapes 4; reward 200"},
        {Outcome(true, 300, {"Fighter_1 bullet"}),
         "run 3 (seed 9): won in 300.0 s; hits 1 (Fighter_1 bullet); kills 12, coins 30, escapes 4; reward 200"},
        {Outcome(false, 95.5, {"rammed Fighter Dart", "Gate_Turret_Top bullet"}),
         "run 3 (seed 9): lost after 95.5 s, killed by Gate_Turret_Top bullet; hits 2 (rammed Fighter Dart, "
         "Gate_Turret_Top bullet); kills 12, coins 30, escapes 4; reward 50"},
        {Outcome(std::nullopt, 1800, {}), "run 3 (seed 9): unfinished after 1800.0 s; hits 0; kills 12, coins 30, escapes 4; "
         "reward 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RunSeries::Line(3, 9, c.run), c.line);
}

TEST(RunSeries, TheSummaryGivesTheWinRateTheMedianTimeAndTheDeathsByCount) {
    const std::vector<RunOutcome> runs = {
        Outcome(true, 400, {}),
        Outcome(false, 100, {"x", "Gate_Turret_Top bullet"}),
        Outcome(false, 120, {"Fighter_1 bullet"}),
        Outcome(false, 90, {"Fighter_1 bullet"}),
        Outcome(std::nullopt, 1800, {}),
    };
    // Sorted times are 90, 100, 120, 400, 1800, so the unfinished run counts in the median. A
    // death goes to the last hit, hence no "x".
    EXPECT_EQ(RunSeries::Summary(runs, 0.2, 5),
              "summary: 5 runs at difficulty 0.20, tier 5: won 1 of 5 (20%), median time 120.0 s; deaths: Fighter_1 "
              "bullet 2, Gate_Turret_Top bullet 1, time ran out 1");
    // With an even count the median is the mean of the middle two, (10 + 20) / 2; an unset tier
    // prints as 0.
    EXPECT_EQ(RunSeries::Summary({Outcome(true, 10, {}), Outcome(true, 20, {})}, 0.01, std::nullopt),
              "summary: 2 runs at difficulty 0.01, tier 0: won 2 of 2 (100%), median time 15.0 s; deaths: none");
}

}  // namespace
