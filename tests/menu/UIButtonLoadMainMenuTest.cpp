/*
 * Checks what a tap on the main-menu button does to a paused level. The fixture builds a level
 * scene holding the button, loads it, runs one frame and then stops the clock. Each test taps with
 * or without a menu scene registered and reads the result from the current scene and the time
 * scale.
 */
#include "constants/Scenes.hpp"
#include "menu/UIButtonLoadMainMenu.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/InterfaceFixture.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A paused level with the main-menu button, with and without a menu scene to go to.
class LoadMainMenuTest : public testing_support::InterfaceFixture {
protected:
    LoadMainMenuTest() {
        engine.RegisterScene("Level", [this](host::Scene& s) {
            host::Entity& canvas = s.CreateEntity("Canvas");
            canvas.Add<host::Canvas>();
            button = &s.CreateEntity("Button_MainMenu", &canvas);
            button->Add<host::RectTransform>().sizeDelta = {200, 100};
            button->Add<host::Image>();
            button->Add<host::Button>();
            button->Add<UIButtonLoadMainMenu>();
        });
        engine.LoadScene("Level");
        Frames(1);
        engine.clock().timeScale = 0;
    }
    // Null until LoadScene runs the builder above, which points it at the entity the tests tap.
    host::Entity* button = nullptr;
};

TEST_F(LoadMainMenuTest, WithoutAMenuSceneTheLevelStaysAsItWasWithOneWarning) {
    testing_support::LogCapture log;
    Tap(*button);
    EXPECT_EQ(engine.scene()->name(), "Level");
    EXPECT_EQ(engine.clock().timeScale, 0.0f);  // still paused under its menu
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {std::string(k::Scenes::SCENE___MENU)}), 1);
}

TEST_F(LoadMainMenuTest, WithAMenuSceneItLeavesForItUnpaused) {
    // An empty builder is enough, as the test reads just the scene's name and the clock
    // afterwards.
    engine.RegisterScene(std::string(k::Scenes::SCENE___MENU), [](host::Scene&) {});
    Tap(*button);
    EXPECT_EQ(engine.scene()->name(), k::Scenes::SCENE___MENU);
    EXPECT_EQ(engine.clock().timeScale, 1.0f);
}

}  // namespace
