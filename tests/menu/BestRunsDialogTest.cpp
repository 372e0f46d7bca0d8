// The profile's best runs: the dialog lists the shown mission's table best first with its best
// highlighted, pages over exactly the missions whose table holds entries, and says so when none
// does.
#include "core/PrefsManager.hpp"
#include "core/ScoreTable.hpp"
#include "hud/ScoreTableView.hpp"
#include "menu/BestRunsDialog.hpp"
#include "support/LogCapture.hpp"
#include "support/MenuWindowsFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

class BestRunsDialogTest : public testing_support::MenuWindowsFixture {
protected:
    void Add(int mission, int score, float difficulty) {
        // Dated by the mission, so that a row shows whose it is.
        const std::string day = (mission < 10 ? "0" : "") + std::to_string(mission);
        engine.Service<PrefsManager>().AddScore(mission, {score, "2026-05-" + day, difficulty, {3, 1, 0, 0}, 100});
    }
    /// Opens the profile and, with a tap, its best runs.
    BestRunsDialog& Open() {
        Show(Window::Profile);
        TapPart("Button_BestRuns");
        host::Entity* dialog = Find("Dialog_BestRuns");
        EXPECT_TRUE(dialog && dialog->activeInHierarchy());
        return *dialog->Get<BestRunsDialog>();
    }
    bool Shown(const char* name) { return Find(name)->activeInHierarchy(); }
    /// The score column of the table as drawn (blank rows included), and the rows in the highlight.
    static std::vector<std::string> Scores(const BestRunsDialog& d) {
        std::vector<std::string> scores;
        for (const auto& row : d.table->rows) scores.push_back(row[ScoreTableView::Score]->text);
        return scores;
    }
    static std::vector<std::size_t> Highlighted(const BestRunsDialog& d) {
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < d.table->rows.size(); ++i)
            if (d.table->rows[i][ScoreTableView::Date]->color == ScoreTableView::kHighlight) rows.push_back(i);
        return rows;
    }
};

TEST_F(BestRunsDialogTest, ItPagesOverExactlyTheMissionsWithEntriesEachBestFirstWithItsBestHighlighted) {
    for (int score : {300, 900, 600}) Add(10, score, 0.1f);
    Add(2, 50, 0.02f);
    Add(5, 700, 0.05f);
    Add(5, 800, 0.05f);
    // A table whose only entry is damaged has nothing to list; keys like it are no missions.
    testing_support::LogCapture log;
    prefs.SetString("Scores.7.1", "not a run");
    prefs.SetString("Scores.x.1", "1 2026-01-01 0.1 0,0,0,0 100");
    prefs.SetFloat("Difficulty", 0.05f);  // the launch flies mission 5

    BestRunsDialog& dialog = Open();
    EXPECT_THAT(dialog.missions(), ElementsAre(2, 5, 10));
    EXPECT_EQ(Find("Text_Mission")->Get<host::Text>()->text, "Mission 5") << "it opens on the mission flown next";
    EXPECT_EQ(Find("Text_Page")->Get<host::Text>()->text, "2 / 3");
    EXPECT_THAT(Scores(dialog), ElementsAre("0000800", "0000700", "", "", "", "", "", "", "", ""));
    EXPECT_THAT(Highlighted(dialog), ElementsAre(0u));
    EXPECT_TRUE(Shown("Button_PreviousPage"));
    EXPECT_FALSE(Shown("Text_Empty"));

    Tap(*Find("Button_NextPage"));
    EXPECT_EQ(Find("Text_Mission")->Get<host::Text>()->text, "Mission 10");
    EXPECT_EQ(Find("Text_Page")->Get<host::Text>()->text, "3 / 3");
    EXPECT_THAT(Scores(dialog), ElementsAre("0000900", "0000600", "0000300", "", "", "", "", "", "", ""));
    EXPECT_EQ(dialog.table->rows[1][ScoreTableView::Date]->text, "2026-05-10");
    EXPECT_THAT(Highlighted(dialog), ElementsAre(0u));
    Tap(*Find("Button_NextPage"));  // round to the first
    EXPECT_EQ(Find("Text_Mission")->Get<host::Text>()->text, "Mission 2");
    EXPECT_THAT(Scores(dialog), ElementsAre("0000050", "", "", "", "", "", "", "", "", ""));
    Tap(*Find("Button_PreviousPage"));  // and back to the last
    EXPECT_EQ(Find("Text_Mission")->Get<host::Text>()->text, "Mission 10");
    EXPECT_FALSE(prefs.HasKey("Scores.7.1")) << "the damaged entry is set aside";
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Scores.7.1"}), 1);

    // Closed and opened again, it reads the profile anew: a mission flown since joins the pages.
    Tap(*Find("Button_Close"));
    EXPECT_FALSE(Shown("Dialog_BestRuns"));
    Add(3, 10, 0.03f);
    TapPart("Button_BestRuns");
    EXPECT_THAT(dialog.missions(), ElementsAre(2, 3, 5, 10));
}

// A new profile has nothing to list: the empty text says why, with no table and no page
// buttons; one mission shows its table without page buttons; a mission the launch does not fly
// opens on the highest.
TEST_F(BestRunsDialogTest, TheEmptyTextForNoRunsAndNoPageButtonsForOneMission) {
    Open();
    EXPECT_TRUE(Shown("Text_Empty"));
    EXPECT_EQ(Find("Text_Empty")->Get<host::Text>()->text, Localisation::GetString("BestRuns_None"));
    for (const char* hidden : {"Listing", "Button_PreviousPage", "Button_NextPage"}) EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Shown("Button_Close"));

    Add(4, 120, 0.04f);
    BestRunsDialog& one = Open();
    EXPECT_THAT(one.missions(), ElementsAre(4));
    EXPECT_TRUE(Shown("Listing"));
    EXPECT_FALSE(Shown("Text_Empty"));
    EXPECT_FALSE(Shown("Button_NextPage"));
    EXPECT_EQ(Find("Text_Page")->Get<host::Text>()->text, "1 / 1");

    Add(12, 90, 0.12f);
    Add(8, 90, 0.08f);
    BestRunsDialog& several = Open();  // the launch flies mission 1, which has no runs
    EXPECT_EQ(several.page(), 2);
    EXPECT_EQ(Find("Text_Mission")->Get<host::Text>()->text, "Mission 12");
}

}  // namespace
