// The menu walked with keys and pads: home starts on the launch, a section on its window's first
// control, and a choice made with the keys is stored as a tap's would be.
#include "constants/Scenes.hpp"
#include "content/MenuScene.hpp"
#include "core/DeveloperTools.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "core/ScoreTable.hpp"
#include "menu/BestRunsDialog.hpp"
#include "menu/Hangar.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/ui/FocusNavigator.hpp"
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
        engine.RegisterScene(std::string(k::Scenes::SCENE___SPLASH), [](host::Scene&) {});
        engine.LoadScene(k::Scenes::SCENE___MENU);
        Frames(2);
    }
    /// The menu again, with the developer tools or without.
    void Reload(bool developer) {
        tools.enabled = developer;
        engine.Provide<DeveloperTools>(&tools);
        engine.LoadScene(k::Scenes::SCENE___MENU);
        Frames(2);
    }
    ~MenuKeysTest() override {
        if (engine.scene()) engine.scene()->Unload();
        engine.Provide<host::AudioBackend>(nullptr);
        engine.Provide<DeveloperTools>(nullptr);
    }
    bool Active(const char* name) { return Find(name)->activeInHierarchy(); }

    host::NullAudioBackend audio;
    DeveloperTools tools;
};

TEST_F(MenuKeysTest, ASectionsControlsTakeKeysAndTheirChoicesAreStored) {
    Tap(*Find("Button_Settings"));
    ASSERT_TRUE(Active("Panel_Settings"));
    Feed(host::InputEvent::Navigate({1, 0}));  // shows the focus on the music's "On"
    Feed(host::InputEvent::Navigate({1, 0}));  // "Off"
    Feed(host::InputEvent::Confirm());
    EXPECT_FALSE(engine.Service<PrefsManager>().OST());
    Feed(host::InputEvent::Back());
    EXPECT_TRUE(Active("Panel_Home"));
}

// The options on the settings' further pages are reached with keys too: the page button, then a
// row's choice.
TEST_F(MenuKeysTest, TheSettingsFurtherPagesAndTheirRowsTakeKeys) {
    Tap(*Find("Button_Settings"));
    host::FocusNavigator* keys = nullptr;
    for (host::Entity* e = Find("Window_Settings"); e && !keys; e = e->parent()) keys = e->Get<host::FocusNavigator>();
    ASSERT_NE(keys, nullptr);
    Feed(host::InputEvent::Navigate({1, 0}));  // shows the focus
    for (int i = 0; i < 4; ++i) Feed(host::InputEvent::Navigate({0, -1}));
    for (int i = 0; i < 3 && keys->focused() && keys->focused()->name != "Button_NextPage"; ++i)
        Feed(host::InputEvent::Navigate({1, 0}));
    ASSERT_NE(keys->focused(), nullptr);
    ASSERT_EQ(keys->focused()->name, "Button_NextPage");
    // The last page holds the play aids, the text size last.
    for (int i = 0; i < 5 && !Active("Row_TextSize"); ++i) Feed(host::InputEvent::Confirm());
    EXPECT_TRUE(Active("Row_HurtBox"));
    EXPECT_TRUE(Active("Row_TextSize"));
    Feed(host::InputEvent::Navigate({0, 1}));  // up to the last row's "Large"
    ASSERT_EQ(keys->focused()->name, "Button_TextSize_Large");
    Feed(host::InputEvent::Confirm());
    EXPECT_EQ(engine.Service<PrefsManager>().Option(options::kTextSize), static_cast<int>(PlayerOptions::TextSize::Large));
}

TEST_F(MenuKeysTest, KeysTurnTheSettingsPagesAndStepTheNewRows) {
    Tap(*Find("Button_Settings"));
    ASSERT_TRUE(Active("Panel_Settings"));
    // Down from the music's "On" to the music volume's minus, and two steps down.
    Feed(host::InputEvent::Navigate({0, -1}));  // shows the focus on the music's "On"
    Feed(host::InputEvent::Navigate({0, -1}));
    Feed(host::InputEvent::Confirm());
    Feed(host::InputEvent::Confirm());
    EXPECT_EQ(engine.Service<PrefsManager>().Option({"MusicVolume", 100, 0, 100, 10}), 80);
    // Down past the effects to the exit, right to the next page's button, and through it.
    for (int i = 0; i < 3; ++i) Feed(host::InputEvent::Navigate({0, -1}));
    Feed(host::InputEvent::Navigate({1, 0}));
    ASSERT_TRUE(Active("Row_Music"));
    Feed(host::InputEvent::Confirm());
    EXPECT_FALSE(Active("Row_Music"));
    EXPECT_TRUE(Active("Row_Language"));
}

// The reset question, opened with keys or a tap and answered "No" with Enter, gives the keys
// back to the reset button, with the developer's steppers above it or without them: a second
// Enter asks again and spends nothing.
TEST_F(MenuKeysTest, TheResetQuestionClosedWithKeysGivesTheFocusBackToTheReset) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        Reload(developer);
        engine.Service<PrefsManager>().SetCoins(5000);
        Tap(*Find("Button_Profile"));
        ASSERT_TRUE(Active("Panel_Profile"));
        ASSERT_EQ(Find("Row_TotalCoins")->FindChild("Button_Minus") != nullptr, developer);  // the coin stepper
        host::Entity& dialog = *Find("Dialog_Reset");
        // The question is open: Enter says "No", and Enter again asks once more.
        auto noThenEnter = [&](const char* how) {
            SCOPED_TRACE(how);
            ASSERT_TRUE(dialog.activeSelf());
            Feed(host::InputEvent::Confirm());
            ASSERT_FALSE(dialog.activeSelf());
            Feed(host::InputEvent::Confirm());
            EXPECT_TRUE(dialog.activeSelf());
            EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 5000);
            Feed(host::InputEvent::Back());  // the question says no
        };
        Tap(*Find("Button_Reset"));
        noThenEnter("opened with a tap");
        Feed(host::InputEvent::Navigate({0, 1}));  // shows the ring
        for (int i = 0; i < 3; ++i) Feed(host::InputEvent::Navigate({0, -1}));  // down to the buttons' line
        auto* keys = Find("Panel_Profile")->Get<host::FocusNavigator>();
        if (keys->focused() == Find("Button_BestRuns")) Feed(host::InputEvent::Navigate({1, 0}));  // the reset beside it
        ASSERT_EQ(keys->focused(), Find("Button_Reset"));
        Feed(host::InputEvent::Confirm());
        noThenEnter("opened with keys");
    }
}

// The best runs are opened from the profile with keys, turn their pages with keys, and close with
// the back key or their close button: the back key closes only the dialog, and the keys come
// back to the button that opened it.
TEST_F(MenuKeysTest, TheBestRunsOpenTurnAndCloseWithKeys) {
    for (int m : {1, 2}) engine.Service<PrefsManager>().AddScore(m, {100 * m, "2026-01-01", 0.01f * m, {3, 1, 0, 0}, 100});
    Tap(*Find("Button_Profile"));
    auto* keys = Find("Panel_Profile")->Get<host::FocusNavigator>();
    ASSERT_NE(keys, nullptr);
    Feed(host::InputEvent::Navigate({0, 1}));   // shows the ring, on the reset
    Feed(host::InputEvent::Navigate({-1, 0}));  // beside it
    ASSERT_EQ(keys->focused(), Find("Button_BestRuns"));
    Feed(host::InputEvent::Confirm());
    host::Entity& dialog = *Find("Dialog_BestRuns");
    ASSERT_TRUE(dialog.activeSelf());
    const BestRunsDialog& list = *dialog.Get<BestRunsDialog>();
    const int opened = list.page();
    Feed(host::InputEvent::Navigate({0, 1}));  // up from the close button to a page button
    Feed(host::InputEvent::Confirm());
    EXPECT_NE(list.page(), opened);
    EXPECT_TRUE(dialog.activeSelf());

    Feed(host::InputEvent::Back());
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(Active("Panel_Profile")) << "the back key closes only the dialog";
    EXPECT_EQ(keys->focused(), Find("Button_BestRuns"));
    Feed(host::InputEvent::Confirm());
    ASSERT_TRUE(dialog.activeSelf());
    Feed(host::InputEvent::Confirm());  // on the close button
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(keys->focused(), Find("Button_BestRuns"));
}

TEST_F(MenuKeysTest, HomeStartsOnTheLaunch) {
    Feed(host::InputEvent::Navigate({0, -1}));  // the first key press shows where the focus is
    Feed(host::InputEvent::Confirm());
    EXPECT_FALSE(Active("Panel_Home"));  // the launch plays alone
    EXPECT_TRUE(Find("Engine Glow")->activeSelf());
}

// The achievements, a window of readouts only, are reached with keys as the other sections are:
// walked to from the launch, opened with confirm, left with the back key.
TEST_F(MenuKeysTest, TheAchievementsAreReachedAndLeftWithKeys) {
    auto* keys = Find("Panel_Home")->Get<host::FocusNavigator>();
    ASSERT_NE(keys, nullptr);
    Feed(host::InputEvent::Navigate({0, 1}));  // shows the focus on the launch
    for (int i = 0; i < 8 && keys->focused() != Find("Button_Achievements"); ++i)
        Feed(host::InputEvent::Navigate(i == 0 ? host::Vec2{0, 1} : host::Vec2{-1, 0}));
    ASSERT_EQ(keys->focused(), Find("Button_Achievements"));
    Feed(host::InputEvent::Confirm());
    EXPECT_TRUE(Active("Panel_Achievements"));
    EXPECT_FALSE(Active("Panel_Home"));
    EXPECT_NE(Find("Panel_Achievements")->Get<host::FocusNavigator>(), nullptr) << "its back button takes the focus";
    Feed(host::InputEvent::Back());
    EXPECT_TRUE(Active("Panel_Home"));
    EXPECT_FALSE(Active("Panel_Achievements"));
}

}  // namespace
