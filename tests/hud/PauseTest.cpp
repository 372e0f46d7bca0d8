/*
 * Checks pausing from the outside: key and focus events, a tap and operations called by name go
 * in, and the clock's time scale and a count of clicks are read back. The scene is registered as a
 * builder that rebinds the fixture's pointers, so a restart gives the tests the new button and
 * control without further set-up. A test announces a level state first, because the back key and a
 * lost focus press the button only in waves, boss and end.
 */
#include "core/LevelEvents.hpp"
#include "hud/PauseControl.hpp"
#include "hud/UIPauseButton.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::InputEvent;

class PauseTest : public testing_support::InterfaceFixture {
protected:
    PauseTest() { Build(); }

    /// A pause button bound to Pause, and the pause control; a scene load builds them anew.
    void Build() {
        // Runs at each load of the scene, so pauseControl and button point into the newest one; a
        // pointer copied before a restart would be left behind.
        engine.RegisterScene("Level", [this](host::Scene& s) {
            host::Entity& control = s.CreateEntity("Pause_Control");
            pauseControl = &control.Add<PauseControl>();
            host::Entity& canvas = s.CreateEntity("Canvas");
            canvas.Add<host::Canvas>();
            host::Entity& e = s.CreateEntity("Button_Pause", &canvas);
            auto& rect = e.Add<host::RectTransform>();
            rect.sizeDelta = {96, 96};
            e.Add<host::Image>();
            button = &e.Add<host::Button>();
            button->onClick.AddCall(control.ref(), "Pause");
            // Counts presses apart from their effect, so a press is seen even when the time scale
            // is already 0.
            button->onClick.AddListener([this] { ++clicks; });
            e.Add<UIPauseButton>();
            ++loads;
        });
        engine.LoadScene("Level");
    }

    PauseControl* pauseControl = nullptr;
    host::Button* button = nullptr;
    int clicks = 0;
    int loads = 0;
};

struct PauseCase {
    const char* name;
    LevelStates state;
    bool inPlay;
};
const PauseCase kPauseCases[] = {
    {"Initializing", LevelStates::initializing, false}, {"Start", LevelStates::start, false},
    {"Waves", LevelStates::waves, true},                {"Boss", LevelStates::boss, true},
    {"End", LevelStates::end, true},
};

class PauseByState : public PauseTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseByState, TheBackKeyAndLosingFocusPressThePauseButtonOnlyDuringPlay) {
    const PauseCase& c = GetParam();
    engine.Service<LevelEvents>().UpdateLevelState(c.state);
    for (InputEvent event : {InputEvent::Back(), InputEvent::Focus(false)}) {
        // Each event starts from a running clock. Otherwise the 0 left by the back key would let
        // the check after the lost focus pass by itself.
        engine.clock().timeScale = 1;
        clicks = 0;
        Feed(event);
        EXPECT_EQ(clicks, c.inPlay ? 1 : 0) << (event == InputEvent::Back() ? "back" : "focus lost");
        EXPECT_EQ(engine.clock().timeScale, c.inPlay ? 0.0f : 1.0f);
        clicks = 0;
        Feed(InputEvent::Focus(true));  // gaining focus does nothing
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(engine.clock().timeScale, c.inPlay ? 0.0f : 1.0f);
    }
}
INSTANTIATE_TEST_SUITE_P(States, PauseByState, testing::ValuesIn(kPauseCases),
                         [](const testing::TestParamInfo<PauseCase>& p) { return std::string(p.param.name); });

TEST_F(PauseTest, WhilePausedTheBackKeyStillPressesAndAnUninteractableButtonIgnoresIt) {
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
    Feed(InputEvent::Back());
    ASSERT_EQ(engine.clock().timeScale, 0.0f);
    // Input is still handled while time stands still, so the count goes from 1 to 2.
    Feed(InputEvent::Back());
    EXPECT_EQ(clicks, 2);
    button->interactable = false;
    Feed(InputEvent::Back());
    EXPECT_EQ(clicks, 2);
}

TEST_F(PauseTest, PauseUnpauseAndRestartByTheirBoundNames) {
    engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
    ASSERT_TRUE(pauseControl->CallOperation("Pause"));
    EXPECT_EQ(engine.clock().timeScale, 0.0f);
    ASSERT_TRUE(pauseControl->CallOperation("Unpause"));
    EXPECT_EQ(engine.clock().timeScale, 1.0f);

    // Restart from a paused level, as the pause menu's button does it: during a frame.
    pauseControl->Pause();
    button->onClick.RemoveAllListeners();
    button->onClick.AddCall(pauseControl->entity().ref(), "RestartLevel");
    Tap(button->entity());
    // One load from the fixture's constructor and one from the restart.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(engine.scene()->name(), "Level");
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
    // The new scene's components start over: no state was announced to them yet.
    EXPECT_EQ(pauseControl->levelState(), LevelStates::initializing);
    // The button and the control are the new scene's by now. In the initializing state the back
    // key does not press, so the clock keeps running.
    Feed(InputEvent::Back());
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
}

}  // namespace
