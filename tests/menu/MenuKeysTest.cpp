// The menu walked with keys and pads: home starts on the launch, a section on its window's first
// control, and a choice made with the keys is stored as a tap's would be.
#include "constants/Scenes.hpp"
#include "content/MenuScene.hpp"
#include "core/PrefsManager.hpp"
#include "menu/Hangar.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "support/InterfaceFixture.hpp"

#include <string>

namespace {

class MenuKeysTest : public testing_support::InterfaceFixture {
protected:
    MenuKeysTest() {
        engine.Provide<host::AudioBackend>(&audio);
        RegisterHangar(engine);
        engine.RegisterScene(std::string(k::Scenes::SCENE___MENU), BuildMenuScene);
        engine.RegisterScene(std::string(k::Scenes::SCENE___TEST), [](host::Scene&) {});
        engine.LoadScene(k::Scenes::SCENE___MENU);
        Frames(2);
    }
    ~MenuKeysTest() override {
        if (engine.scene()) engine.scene()->Unload();
        engine.Provide<host::AudioBackend>(nullptr);
    }
    bool Active(const char* name) { return Find(name)->activeInHierarchy(); }

    host::NullAudioBackend audio;
};

TEST_F(MenuKeysTest, ASectionsControlsTakeKeysAndTheirChoicesAreStored) {
    Tap(*Find("Button_Settings"));
    ASSERT_TRUE(Active("Panel_Settings"));
    Feed(host::InputEvent::Navigate({1, 0}));  // shows the focus on the music's "On"
    Feed(host::InputEvent::Navigate({1, 0}));  // "Off"
    Feed(host::InputEvent::Confirm());
    EXPECT_FALSE(PrefsManager::OST());
    Feed(host::InputEvent::Back());
    EXPECT_TRUE(Active("Panel_Home"));
}

TEST_F(MenuKeysTest, HomeStartsOnTheLaunch) {
    Feed(host::InputEvent::Navigate({0, -1}));  // the first key press shows where the focus is
    Feed(host::InputEvent::Confirm());
    EXPECT_FALSE(Active("Panel_Home"));  // the launch plays alone
    EXPECT_TRUE(Find("Engine Glow")->activeSelf());
}

}  // namespace
