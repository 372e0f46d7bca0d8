#include "core/LevelEvents.hpp"
#include "core/LevelManager.hpp"
#include "hud/UIOutro.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class UIOutroTest : public testing_support::InterfaceFixture {
protected:
    /// The outro with its panel and texts, subscribed before or after the level manager.
    void Build(bool outroFirst) {
        scene().BeginBuilding();
        if (!outroFirst) scene().CreateEntity("LevelManager").Add<LevelManager>();
        host::Entity& e = scene().CreateEntity("UI_Outro");
        outro = &e.Add<UIOutro>();
        panel = &scene().CreateEntity("Panel_Statistics");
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
    RunFor(1.9);
    EXPECT_FALSE(panel->activeSelf());
    RunFor(0.15);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UIOutroTest, ThePanelWaitsForGameTimeAndAMissingPanelOrTextIsSkipped) {
    Build(true);
    engine.Service<LevelEvents>().FinishLevel(true);
    engine.clock().timeScale = 0;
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
    EXPECT_EQ(finish->text, "Mission.1.Complete");
}

}  // namespace
