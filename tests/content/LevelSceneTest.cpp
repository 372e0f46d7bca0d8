/*
 * Plays the level scene from the outside through taps, keys, focus changes and simulated time,
 * then checks the run state, the clock's scale, the active panels and the drawn texts. The fixture
 * listens to LevelEvents from before the scene loads, so the first run is counted and later checks
 * read the latest state and the time play began from its own fields. Tests about the control
 * prompt load the scene directly, while the others go through PlayToWaves, which marks the
 * controls as chosen first. Input comes before the frames or seconds that let its effect show.
 */
#include "constants/Scenes.hpp"
#include "content/LevelScene.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"
#include "support/LogCapture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::InputEvent;
using testing::Contains;
using testing::Not;

namespace {

// The level scene as the game loads it, played through taps and keys.
class LevelSceneTest : public testing_support::InterfaceFixture {
protected:
    LevelSceneTest() {
        engine.Service<LevelEvents>().OnNewLevelCreate.Subscribe<&LevelSceneTest::OnRun>(this);
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&LevelSceneTest::OnState>(this);
        engine.RegisterScene(std::string(k::Scenes::SCENE___TEST), BuildLevelScene);
    }
    // The engine is inherited and outlives this part of the fixture, so the handlers must be
    // removed here or a late event could call into a destroyed object.
    ~LevelSceneTest() override {
        engine.Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&LevelSceneTest::OnRun>(this);
        engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&LevelSceneTest::OnState>(this);
    }
    void OnRun(Level*) { ++runs; }
    void OnState(LevelStates s) {
        state = s;
        // Each entry into play overwrites the time, so it belongs to the latest run.
        if (s == LevelStates::waves) wavesAt = engine.clock().time;
    }

    void Load() { engine.LoadScene(k::Scenes::SCENE___TEST); }
    /// A returning player's level, played up to `waves`.
    void PlayToWaves() {
        // Must be stored before the load, or the prompt would hold the run in `initializing`. The
        // 3 s then cover the intro, which takes 0.03 * 45 + 1.5 = 2.85 s.
        engine.Service<PrefsManager>().SetControlsSelected(true);
        Load();
        RunFor(3);
        ASSERT_EQ(state, LevelStates::waves);
    }
    bool Active(const char* name) { return Find(name)->activeInHierarchy(); }
    std::string TextOf(const char* name) { return Find(name)->Get<host::Text>()->text; }

    int runs = 0;
    LevelStates state = LevelStates::initializing;
    double wavesAt = -1;
};

TEST_F(LevelSceneTest, ANewPlayerChoosesTheControlsAndTheIntroLeadsIntoPlay) {
    Load();
    // Two seconds pass without a choice and the run still waits: the intro starts on the tap, not
    // on a timer.
    RunFor(2);
    EXPECT_EQ(state, LevelStates::initializing);
    EXPECT_THAT(TextsDrawn(), Contains("Choose your controls"));
    EXPECT_TRUE(Drew("ui_control_prompt_panel"));
    EXPECT_TRUE(Drew("ui_cinematic_bar_top"));

    Feed(InputEvent::Back());  // nothing to pause yet
    Tap(*Find("Button_Absolute"));
    const double start = engine.clock().time;
    EXPECT_EQ(state, LevelStates::start);
    EXPECT_EQ(engine.Service<PrefsManager>().Control(), ControlType::Absolute);
    Frames(1);
    EXPECT_FALSE(Drew("ui_control_prompt_panel"));
    Feed(InputEvent::Back());  // the intro cannot be paused by the back key
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_FALSE(Active("Panel_Pause"));

    RunFor(1.5);
    EXPECT_THAT(TextsDrawn(), Contains("Mission.1.Start"));
    RunFor(2);
    // Play begins 2.85 s after the choice, give or take one frame at 60 a second. The time was
    // noted in OnState, so running on past that moment does not blur it.
    EXPECT_NEAR(wavesAt - start, 0.03 * 45 + 1.5, 1.0 / 60 + 1e-6);
    EXPECT_FALSE(Active("Text_IntroText"));
    // The bars slid off the screen.
    EXPECT_GE(host::RectTransform::LayoutOf(*Find("Bar_Top")).rect.min.y, 720 - 1e-3f);
    // Y grows upward in a layout 720 high: the top bar is out once its lower edge reaches 720, the
    // bottom bar once its upper edge reaches 0.
    EXPECT_LE(host::RectTransform::LayoutOf(*Find("Bar_Bottom")).rect.max.y, 1e-3f);
    EXPECT_THAT(TextsDrawn(), Not(Contains("Mission.1.Start")));
}

TEST_F(LevelSceneTest, TheBackKeyPausesAndThePauseMenuResumesRestartsOrLeaves) {
    PlayToWaves();
    Feed(InputEvent::Back());
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    ASSERT_TRUE(Active("Panel_Pause"));
    EXPECT_THAT(TextsDrawn(), Contains("Resume"));

    Tap(*Find("Button_Resume"));
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_FALSE(Active("Panel_Pause"));

    Feed(InputEvent::Focus(false));  // leaving the application pauses and opens the menu too
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    EXPECT_TRUE(Active("Panel_Pause"));
    {
        testing_support::LogCapture log;  // no menu scene yet: the load is refused, the level stays
        // Looked up by its path under the pause panel, so a button of the same name elsewhere in
        // the scene cannot be tapped instead.
        Tap(*Find("Panel_Pause")->FindChild("Window/Button_MainMenu"));
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Scene - Menu"}), 1);
        EXPECT_EQ(engine.scene()->name(), k::Scenes::SCENE___TEST);
        EXPECT_EQ(engine.clock().timeScale, 0.0f);  // as it was: paused under its open menu
        EXPECT_TRUE(Active("Panel_Pause"));
    }
    Tap(*Find("Button_Restart"));
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    Frames(1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(state, LevelStates::start);  // the new run starts at once: the choice is kept
    EXPECT_FALSE(Active("Panel_Pause"));
}

TEST_F(LevelSceneTest, APauseAtTheEndOfARunOpensThePauseMenuOverTheStatisticsAndResumes) {
    PlayToWaves();
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::end);
    engine.Service<LevelEvents>().FinishLevel(true);
    RunFor(2.1);
    ASSERT_TRUE(Active("Panel_Statistics"));
    // Both ways to pause run over the same open statistics, so the second pass also shows that the
    // first left the outro as it was.
    for (InputEvent into : {InputEvent::Back(), InputEvent::Focus(false)}) {
        SCOPED_TRACE(into == InputEvent::Back() ? "back" : "focus lost");
        Feed(into);
        EXPECT_EQ(engine.clock().timeScale, 0.0f);
        ASSERT_TRUE(Active("Panel_Pause"));
        // Resume is on top, where a tap reaches it.
        const host::Entity& resume = *Find("Button_Resume");
        EXPECT_EQ(host::PointerEvents::TargetAt(scene(), host::RectTransform::LayoutOf(resume).rect.center()), &resume);
        Tap(resume);
        EXPECT_EQ(engine.clock().timeScale, 1.0f);
        EXPECT_FALSE(Active("Panel_Pause"));
        EXPECT_TRUE(Active("Panel_Statistics"));
    }
}

TEST_F(LevelSceneTest, KeysWalkTheControlPromptThePauseMenuAndTheOutro) {
    const host::Vec2 right{1, 0}, down{0, -1};
    Load();
    RunFor(1);
    Feed(InputEvent::Navigate(right));  // shows the focus on the first card
    Feed(InputEvent::Navigate(right));
    // The first move only revealed the focus and the second stepped to the next card, so this
    // confirms Relative.
    Feed(InputEvent::Confirm());
    EXPECT_EQ(state, LevelStates::start);
    EXPECT_EQ(engine.Service<PrefsManager>().Control(), ControlType::Relative);
    RunFor(3);
    ASSERT_EQ(state, LevelStates::waves);

    // Escape pauses and, with the menu open, goes back: it resumes.
    Feed(InputEvent::Back());
    ASSERT_TRUE(Active("Panel_Pause"));
    Feed(InputEvent::Navigate(down));  // opened by a key, the focus shows at once: Restart now
    Feed(InputEvent::Back());
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    EXPECT_FALSE(Active("Panel_Pause"));
    Feed(InputEvent::Back());
    Feed(InputEvent::Navigate(down));  // from Resume, where an opened menu starts
    Feed(InputEvent::Confirm());
    Frames(1);
    // Two runs, not three: going back with Restart focused resumed without restarting, and only
    // the later Confirm restarted.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(engine.clock().timeScale, 1.0f);

    // Takes the new run through its 2.85 s intro before it is finished.
    RunFor(3);
    engine.Service<LevelEvents>().FinishLevel(true);
    RunFor(2.1);
    ASSERT_TRUE(Active("Panel_Statistics"));
    Feed(InputEvent::Confirm());  // Continue
    Frames(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(LevelSceneTest, AFinishShowsTheOutcomeWithItsButtonAndContinueStartsTheNextRun) {
    struct Case {
        bool outcome;
        const char* finish;
        const char* next;
        float difficultyAfter;
    };
    // The order matters, as both cases share one profile: the win raises the difficulty to 0.02
    // and so moves on to mission 2, which the loss then names while leaving 0.02 unchanged.
    const Case cases[] = {
        {true, "Mission.1.Complete", "Next", 0.02f},  // the mission the intro showed
        {false, "Mission.2.Failed", "Restart", 0.02f},
    };
    PlayToWaves();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        const int runsBefore = runs;
        engine.Service<LevelEvents>().FinishLevel(c.outcome);
        // The two checks bracket the outro's delay: still closed at 1.9 s, open at 2.1 s.
        RunFor(1.9);
        EXPECT_FALSE(Active("Panel_Statistics"));
        RunFor(0.2);
        ASSERT_TRUE(Active("Panel_Statistics"));
        EXPECT_EQ(TextOf("Text_FinishState"), c.finish);
        EXPECT_EQ(Find("Button_Continue")->FindChild("Label")->Get<host::Text>()->text, c.next);
        EXPECT_THAT(TextsDrawn(), Contains(c.finish));
        EXPECT_FLOAT_EQ(engine.Service<PrefsManager>().Difficulty(), c.difficultyAfter);
        Tap(*Find("Button_Continue"));
        Frames(1);
        EXPECT_EQ(runs, runsBefore + 1);
        // Brings the next run into play, which is where the following case has to start.
        RunFor(3);
        EXPECT_EQ(state, LevelStates::waves);
    }
}

}  // namespace
