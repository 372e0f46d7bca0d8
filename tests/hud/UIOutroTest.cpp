/*
 * Checks the panel shown when a level ends: the texts change as soon as FinishLevel is raised on
 * the LevelEvents service, and the panel opens two seconds of game time later. Build makes a scene
 * with the outro and a level manager in either order, since a win also raises the difficulty that
 * shows in the mission number. The last test puts a counting fake behind the RunReplays service
 * and follows the two replay buttons through available, unavailable and refused replays.
 */
#include "core/LevelEvents.hpp"
#include "core/LevelManager.hpp"
#include "core/RunReplays.hpp"
#include "hud/UIOutro.hpp"
#include "platform/engine/ScopedService.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UIOutroTest : public testing_support::InterfaceFixture {
protected:
    /// The outro with its panel and texts, subscribed before or after the level manager.
    void Build(bool outroFirst) {
        scene().BeginBuilding();
        // The order of creation decides who handles the finished level first. After a win the
        // outro reads mission 1 if it was built before the manager, and mission 2 if the manager
        // has already raised the difficulty.
        if (!outroFirst) scene().CreateEntity("LevelManager").Add<LevelManager>();
        host::Entity& e = scene().CreateEntity("UI_Outro");
        outro = &e.Add<UIOutro>();
        panel = &scene().CreateEntity("Panel_Statistics");
        // Starts closed, so a panel found open later was opened by the outro.
        panel->SetActive(false);
        finish = &scene().CreateEntity("Text_FinishState", panel).Add<host::Text>();
        next = &scene().CreateEntity("Text_Next", panel).Add<host::Text>();
        outro->panel_Statistics = panel->ref();
        outro->textFinishState = finish;
        outro->textNextButton = next;
        if (outroFirst) scene().CreateEntity("LevelManager").Add<LevelManager>();
        scene().FinishBuilding();
        Frames(1);
    }

    UIOutro* outro = nullptr;
    host::Entity* panel = nullptr;
    host::Text* finish = nullptr;
    host::Text* next = nullptr;
};

struct OutroCase {
    const char* name;
    bool outcome;
    bool outroFirst;
    const char* finish;
    const char* next;
};
// Both losses expect mission 1, since only a win raises the difficulty and the order then makes no
// difference.
const OutroCase kOutroCases[] = {
    {"WinReadBeforeTheDifficultyRises", true, true, "Mission.1.Complete", "Next"},
    {"WinReadAfterTheDifficultyRose", true, false, "Mission.2.Complete", "Next"},
    {"LossOutroFirst", false, true, "Mission.1.Failed", "Restart"},
    {"LossRaisesNothing", false, false, "Mission.1.Failed", "Restart"},
};

class UIOutroCases : public UIOutroTest, public testing::WithParamInterface<OutroCase> {};

TEST_P(UIOutroCases, TheOutcomeAndTheButtonLabelAppearAtOnceAndThePanelTwoSecondsLater) {
    const OutroCase& c = GetParam();
    Build(c.outroFirst);
    engine.Service<LevelEvents>().FinishLevel(c.outcome);
    EXPECT_EQ(finish->text, c.finish);
    EXPECT_EQ(next->text, c.next);
    // The two checks, at 1.98 s and 2.01 s, hold the opening to within two frames of the
    // two-second mark.
    RunFor(1.98);
    EXPECT_FALSE(panel->activeSelf());
    RunFor(0.03);
    EXPECT_TRUE(panel->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Outcomes, UIOutroCases, testing::ValuesIn(kOutroCases),
                         [](const testing::TestParamInfo<OutroCase>& p) { return std::string(p.param.name); });

TEST_F(UIOutroTest, AShipLostAfterABossKillRewritesTheTextsAndOpensThePanelAgain) {
    Build(true);
    engine.Service<LevelEvents>().FinishLevel(true);
    RunFor(2.1);
    ASSERT_TRUE(panel->activeSelf());
    panel->SetActive(false);  // closed by the player, say
    engine.Service<LevelEvents>().FinishLevel(false);
    EXPECT_EQ(finish->text, "Mission.2.Failed");  // the win raised the difficulty meanwhile
    EXPECT_EQ(next->text, "Restart");
    // The delay counts from the second FinishLevel: still closed at 1.9 s, open by 2.05 s.
    RunFor(1.9);
    EXPECT_FALSE(panel->activeSelf());
    RunFor(0.15);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UIOutroTest, ThePanelWaitsForGameTimeAndAMissingPanelOrTextIsSkipped) {
    Build(true);
    engine.Service<LevelEvents>().FinishLevel(true);
    engine.clock().timeScale = 0;
    // Frames go on while game time stands still, so a delay counted in frames would have opened
    // the panel here.
    Frames(600);
    EXPECT_FALSE(panel->activeSelf());
    engine.clock().timeScale = 1;
    RunFor(2.05);
    EXPECT_TRUE(panel->activeSelf());

    outro->textFinishState = nullptr;
    outro->textNextButton = nullptr;
    outro->panel_Statistics = {};
    engine.Service<LevelEvents>().FinishLevel(false);
    RunFor(2.1);
    // Still the text of the win. With its text pointer set, the outro would have written
    // "Mission.2.Failed" for this loss.
    EXPECT_EQ(finish->text, "Mission.1.Complete");
}

}  // namespace

namespace {

/// The application's replays, as the outro sees them: available or not, requests that fail or
/// not, each request counted.
class FakeReplays : public RunReplays {
public:
    bool Available() override { return available; }
    bool Request(Show what) override {
        // Recorded before the answer is given, so a refused request is counted as well.
        asked.push_back(what);
        return accepts;
    }
    bool available = true, accepts = true;
    std::vector<Show> asked;
};

}  // namespace

TEST_F(UIOutroTest, TheReplayButtonsWatchAfterEitherOutcomeRecapAfterALossAndDisableWhenTheyCannotShow) {
    struct Case {
        const char* name;
        bool won, available, accepts;
    };
    for (const Case c : {Case{"won", true, true, true}, Case{"lost", false, true, true},
                         Case{"not recorded", false, false, true}, Case{"failing", false, true, false}}) {
        FakeReplays replays;
        replays.available = c.available;
        replays.accepts = c.accepts;
        // Declared after the fake, so at the end of each pass it is destroyed before the object it
        // refers to.
        host::ScopedService<RunReplays> on(engine, &replays);
        engine.LoadScene("Test");  // a fresh scene each case
        Build(true);
        host::Button& watch = scene().CreateEntity("Button_Watch", panel).Add<host::Button>();
        host::Button& recap = scene().CreateEntity("Button_Recap", panel).Add<host::Button>();
        // Attached after the outro's first frame, so the outro has to read these pointers when the
        // level finishes or later, not at its start.
        outro->buttonWatch = &watch;
        outro->buttonRecap = &recap;
        engine.Service<LevelEvents>().FinishLevel(c.won);
        RunFor(2.1);
        ASSERT_TRUE(panel->activeSelf()) << c.name;
        // The recap button follows the outcome alone: in the "not recorded" loss it is still
        // active, and the lack of a replay shows in the watch button's interactable flag instead.
        EXPECT_EQ(recap.entity().activeSelf(), !c.won) << c.name;
        EXPECT_EQ(watch.interactable, c.available) << c.name;
        // Called directly rather than through the button, so the request goes out even when the
        // button is disabled: "not recorded" still asks for both replays.
        outro->Watch();
        if (!c.won) outro->Recap();
        const std::vector<RunReplays::Show> asked =
            c.won ? std::vector{RunReplays::Show::Watch} : std::vector{RunReplays::Show::Watch, RunReplays::Show::Recap};
        EXPECT_EQ(replays.asked, asked) << c.name;
        EXPECT_EQ(watch.interactable, c.available && c.accepts) << c.name << ": a request that fails disables its button";
        engine.LoadScene("Test");  // before the replays go
    }
}
