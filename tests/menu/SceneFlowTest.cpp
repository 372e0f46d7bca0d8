// The splash and the small scene loaders: which preview each language sees, the four seconds of
// game time, and the loads they make.
#include "constants/Scenes.hpp"
#include "content/SplashScreen.hpp"
#include "menu/LoadLevel.hpp"
#include "menu/LoadTestLevel.hpp"
#include "menu/Splash.hpp"
#include "platform/device/Device.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/InterfaceFixture.hpp"

#include <string>

namespace {

class SceneFlowTest : public testing_support::InterfaceFixture {
protected:
    // "Test" (index 0) comes from the engine fixture, so the menu has index 1 as in the game.
    SceneFlowTest() {
        engine.RegisterScene(std::string(k::Scenes::SCENE___MENU), [](host::Scene&) {});
        engine.RegisterScene(std::string(k::Scenes::SCENE___SPLASH), BuildSplashScene);
        engine.RegisterScene(std::string(k::Scenes::SCENE___TEST), [](host::Scene&) {});
    }
    std::string SceneName() { return engine.scene()->name(); }
};

TEST_F(SceneFlowTest, TheSplashShowsThePreviewOfTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* preview;
    };
    const Case cases[] = {{"Russian", "ui_splash_ru"},    {"Ukrainian", "ui_splash_ru"}, {"Belarusian", "ui_splash_en"},
                          {"English", "ui_splash_en"},    {"German", "ui_splash_en"},    {"Unknown", "ui_splash_en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the load, since the splash chooses its picture while it
        // starts. Each case loads the scene afresh.
        host::Device::SetLanguageOverride(c.language);
        engine.LoadScene(k::Scenes::SCENE___SPLASH);
        Frames(1);
        EXPECT_EQ(Find("Image_Preview")->Get<host::Image>()->sprite(), c.preview);
        // The sprite set on the image is not enough: the picture must also have been drawn.
        EXPECT_TRUE(Drew(c.preview));
    }
}

TEST_F(SceneFlowTest, TheSplashLoadsTheMenuAfterFourSecondsOfGameTime) {
    engine.LoadScene(k::Scenes::SCENE___SPLASH);
    RunFor(3.9);
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___SPLASH);
    // The two runs bracket the limit: 3.9 seconds are too few, and 4.1 in all are enough.
    RunFor(0.2);
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___MENU);
}

TEST_F(SceneFlowTest, APausedClockHoldsTheSplash) {
    engine.LoadScene(k::Scenes::SCENE___SPLASH);
    Frames(1);
    // Time stops after one frame, when the wait is already under way. Only that frame has counted,
    // so a further 4.1 seconds after resuming are sure to complete it.
    engine.clock().timeScale = 0;
    Frames(600);  // ten seconds of real time
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___SPLASH);
    engine.clock().timeScale = 1;
    RunFor(4.1);
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___MENU);
}

TEST_F(SceneFlowTest, ASplashLeftEarlyNeverFires) {
    engine.LoadScene(k::Scenes::SCENE___SPLASH);
    RunFor(2);
    engine.LoadScene(k::Scenes::SCENE___TEST);
    // Seven seconds have passed in all, well beyond the splash's four, so a wait that outlived its
    // scene would have loaded the menu by now.
    RunFor(5);
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___TEST);
}

TEST(Scenes, TheIndexAfterTheLastSceneIsTheFirst) {
    EXPECT_EQ(k::Scenes::nextSceneIndex(0), 1);
    EXPECT_EQ(k::Scenes::nextSceneIndex(2), 3);
    // There are four scenes with indexes 0 to 3, and the last wraps round to 0.
    EXPECT_EQ(k::Scenes::nextSceneIndex(3), 0);
}

TEST_F(SceneFlowTest, ALoadLevelButtonResumesTimeThenLoadsItsScene) {
    host::Entity& canvas = scene().CreateEntity("Canvas");
    canvas.Add<host::Canvas>();
    host::Entity& e = scene().CreateEntity("Button_Go", &canvas);
    e.Add<host::RectTransform>().sizeDelta = {200, 100};
    e.Add<host::Button>();
    e.Add<LoadLevel>().levelName = std::string(k::Scenes::SCENE___MENU);
    Frames(1);
    // The button has to work while game time stands still, as it does in a paused level.
    engine.clock().timeScale = 0;
    Tap(e);
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___MENU);
    // The clock belongs to the engine and outlives the scene, so a scale left at 0 would freeze
    // the newly loaded scene.
    EXPECT_EQ(engine.clock().timeScale, 1);
}

TEST_F(SceneFlowTest, CommenceLaunchLoadsTheLevelScene) {
    host::Entity& e = scene().CreateEntity("Launcher");
    e.Add<LoadTestLevel>();
    Frames(1);
    // The method is reached by its name, and the result shows that a component on the entity
    // answered to it.
    EXPECT_TRUE(e.SendMessage("CommenceLaunch"));
    EXPECT_EQ(SceneName(), k::Scenes::SCENE___TEST);
}

TEST_F(SceneFlowTest, TheTitleCardAsksForTheGameSceneAfterSevenSeconds) {
    // The title card asks for its scene by the name "Game", which the fixture does not register.
    engine.RegisterScene("Game", [](host::Scene&) {});
    scene().CreateEntity("Card").Add<Splash>();
    RunFor(6.9);
    // The card was added to the fixture's own scene, so that scene must still be current just
    // before the seven seconds are over.
    EXPECT_EQ(SceneName(), "Test");
    RunFor(0.2);
    EXPECT_EQ(SceneName(), "Game");
}

}  // namespace
