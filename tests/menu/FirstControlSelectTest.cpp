/*
 * Plays the control prompt against a real LevelManager: the level has to stay in initializing
 * until a button is tapped, and start at once when the profile already holds a choice. BuildLevel
 * makes the scene at each load and points manager and prompt into it. The fixture listens to
 * control changes and level states and adds one entry for each to announced, marked when the
 * ControlsSelected flag was already 1, so a single list shows both the order of the events and
 * when the flag was stored.
 */
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/LevelManager.hpp"
#include "core/PrefsManager.hpp"
#include "menu/FirstControlSelect.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/InterfaceFixture.hpp"
#include "support/LogCapture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

class FirstControlSelectTest : public testing_support::InterfaceFixture {
protected:
    // The scenes are only registered here; manager and prompt stay null until a test calls
    // LoadScene.
    FirstControlSelectTest() {
        engine.Service<EventManager>().OnControlsChange.Subscribe<&FirstControlSelectTest::OnControls>(this);
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&FirstControlSelectTest::OnState>(this);
        engine.RegisterScene("Level", [this](host::Scene& s) { BuildLevel(s, true); });
        engine.RegisterScene("Prompt before manager", [this](host::Scene& s) { BuildLevel(s, false); });
    }
    // The engine comes from the base fixture and outlives this part of the object, so a
    // subscription left in place would point at a destroyed listener.
    ~FirstControlSelectTest() override {
        engine.Service<EventManager>().OnControlsChange.Unsubscribe<&FirstControlSelectTest::OnControls>(this);
        engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&FirstControlSelectTest::OnState>(this);
    }
    // Each announcement notes whether the choice was stored as made by then.
    void OnControls(ControlType t) {
        announced.push_back(std::string(t == ControlType::Absolute ? "controls Absolute" : "controls Relative") +
                            Chosen());
    }
    void OnState(LevelStates s) { announced.push_back("state " + std::to_string(static_cast<int>(s)) + Chosen()); }
    // Read as the event arrives, not when the test checks the list. A missing key reads as 0, so a
    // new profile adds nothing.
    std::string Chosen() const { return prefs.GetInt("ControlsSelected", 0) == 1 ? ", chosen" : ""; }

    /// The level manager and the prompt: a window with the two option buttons on a canvas.
    void BuildLevel(host::Scene& s, bool managerFirst) {
        // The two scenes differ only in this order: with managerFirst false, the prompt already
        // exists when the manager is added.
        if (managerFirst) manager = &s.CreateEntity("LevelManager").Add<LevelManager>();
        host::Entity& canvas = s.CreateEntity("Canvas");
        canvas.Add<host::Canvas>();
        prompt = &s.CreateEntity("ControlPrompt", &canvas);
        auto& select = prompt->Add<FirstControlSelect>();
        // Both options are children of the prompt, so hiding it hides them. They share one sprite,
        // so Drew on that sprite tells whether the prompt was seen at all.
        auto option = [&](const char* name, float x) -> host::Button& {
            host::Entity& e = s.CreateEntity(name, prompt);
            auto& rect = e.Add<host::RectTransform>();
            rect.SetAnchoredPosition({x, 0});
            rect.sizeDelta = {360, 360};
            e.Add<host::Image>().SetSprite("ui_control_absolute");
            return e.Add<host::Button>();
        };
        // Positions 480 apart with a width of 360 leave 120 between the buttons, so a tap on one
        // misses the other.
        select.absolute = &option("Button_Absolute", -240);
        select.relative = &option("Button_Relative", 240);
        if (!managerFirst) manager = &s.CreateEntity("LevelManager").Add<LevelManager>();
    }
    LevelStates State() { return manager->level()->state; }

    // Both point into the loaded scene and are set again by each BuildLevel.
    LevelManager* manager = nullptr;
    host::Entity* prompt = nullptr;
    std::vector<std::string> announced;
};

TEST_F(FirstControlSelectTest, ANewProfileWaitsForTheChoiceThenStoresItAndStarts) {
    struct Case {
        const char* button;
        ControlType type;
        const char* announcement;
    };
    const Case cases[] = {
        {"Button_Relative", ControlType::Relative, "controls Relative"},
        {"Button_Absolute", ControlType::Absolute, "controls Absolute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The first round leaves ControlsSelected at 1; without the reset the second would start
        // without waiting for a tap.
        prefs.DeleteAll();
        announced.clear();
        engine.LoadScene("Level");
        RunFor(5);
        EXPECT_EQ(State(), LevelStates::initializing);
        EXPECT_TRUE(prompt->activeInHierarchy());
        EXPECT_TRUE(Drew("ui_control_absolute"));
        EXPECT_TRUE(announced.empty());

        Tap(*Find(c.button));
        EXPECT_EQ(prefs.GetInt("ControlType", -1), static_cast<int>(c.type));
        EXPECT_EQ(prefs.GetInt("ControlsSelected", -1), 1);
        // The control type and its announcement, then the chosen flag, then the state.
        EXPECT_THAT(announced, ElementsAre(c.announcement, "state 1, chosen"));
        EXPECT_EQ(State(), LevelStates::start);
        EXPECT_FALSE(prompt->activeSelf());
        // Drew tells of a drawn frame, so one has to pass after the prompt is hidden.
        Frames(1);
        EXPECT_FALSE(Drew("ui_control_absolute"));
    }
}

TEST_F(FirstControlSelectTest, AProfileThatHasChosenStartsInTheFirstFrameWithoutThePromptUntilAReset) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    engine.Service<PrefsManager>().SetControlsSelected(true);
    // Keeps whatever the two setters announced out of the list, which then holds only what the
    // load causes.
    announced.clear();
    engine.LoadScene("Level");
    Frames(1);
    EXPECT_EQ(State(), LevelStates::start);
    EXPECT_THAT(announced, ElementsAre("state 1, chosen"));
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(Drew("ui_control_absolute"));  // never seen
    EXPECT_EQ(engine.Service<PrefsManager>().Control(), ControlType::Relative);

    prefs.DeleteAll();  // the progress reset
    engine.LoadScene("Level");
    RunFor(1);
    EXPECT_EQ(State(), LevelStates::initializing);
    EXPECT_TRUE(Drew("ui_control_absolute"));
}

TEST_F(FirstControlSelectTest, APromptBeforeTheLevelManagerSaysSoAndStartsNothing) {
    // With the choice already stored, only the order of creation can keep the level from starting.
    engine.Service<PrefsManager>().SetControlsSelected(true);
    testing_support::LogCapture log;
    engine.LoadScene("Prompt before manager");
    RunFor(1);
    EXPECT_EQ(State(), LevelStates::initializing);
    // Exactly one warning over the whole run: it is not repeated every frame.
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"FirstControlSelect", "no level run"}), 1);
}

}  // namespace
