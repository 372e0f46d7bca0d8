/*
 * Taps through the settings and profile windows and compares what the player sees with what is
 * stored and what is heard. Most tests follow one path: preferences are prepared, Show builds the
 * window from them, parts are tapped by name, and then the store, the lit texts, the announced
 * events and the audio voices are checked. Preferences survive a second Show, which is how the
 * tests prove that a choice outlives its scene. Values that the window reads while it is built,
 * such as the developer switch, must therefore be set before Show. The last test leaves the shared
 * fixture and checks the reset against a store on disk.
 */
#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"
#include "menu/LanguageChoice.hpp"
#include "menu/ProfileWindow.hpp"
#include "menu/SettingRow.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/ui/Button.hpp"
#include "support/LogCapture.hpp"
#include "support/MenuWindowsFixture.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// A row marks its choice by colour alone, so these two exact comparisons are how the tests read
// which option is lit.
bool White(const host::Text& t) { return t.color == SettingRow::kChosen; }
bool Grey(const host::Text& t) { return t.color == SettingRow::kOther; }

// Listens to the three change events and keeps them as words in `announced`, in order of arrival,
// so a test can check both the content and the number of announcements.
class SettingsWindowsTest : public testing_support::MenuWindowsFixture {
protected:
    SettingsWindowsTest() {
        engine.Service<EventManager>().OnControlsChange.Subscribe<&SettingsWindowsTest::OnControls>(this);
        engine.Service<EventManager>().OnOSTstateChange.Subscribe<&SettingsWindowsTest::OnMusic>(this);
        engine.Service<EventManager>().OnSFXstateChange.Subscribe<&SettingsWindowsTest::OnSound>(this);
    }
    // The engine belongs to the base fixture and outlives this part of the object. Handlers left
    // subscribed would point to a listener already destroyed.
    ~SettingsWindowsTest() override {
        engine.Service<EventManager>().OnControlsChange.Unsubscribe<&SettingsWindowsTest::OnControls>(this);
        engine.Service<EventManager>().OnOSTstateChange.Unsubscribe<&SettingsWindowsTest::OnMusic>(this);
        engine.Service<EventManager>().OnSFXstateChange.Unsubscribe<&SettingsWindowsTest::OnSound>(this);
    }
    // Any mode other than Absolute is written down as "Relative".
    void OnControls(ControlType t) { announced.push_back(t == ControlType::Absolute ? "Absolute" : "Relative"); }
    void OnMusic(bool on) { announced.push_back(on ? "music on" : "music off"); }
    void OnSound(bool on) { announced.push_back(on ? "sound on" : "sound off"); }

    /// Turns the settings' pages until `row` is shown.
    void Reach(const std::string& row) {
        // The pages wrap around, so turning forward finds a row from whichever page is open; five
        // turns is the limit, so a row that never appears ends in a failure and not an endless
        // loop. A page hides its rows by their own flag, hence activeSelf here, while the
        // assertion also requires the window around the row to be open. That assertion ends only
        // this helper: the calling test carries on after it fails.
        for (int i = 0; i < 5 && !Part(row).activeSelf(); ++i) TapPart("Button_NextPage");
        ASSERT_TRUE(Part(row).activeInHierarchy()) << row;
    }

    std::vector<std::string> announced;
};

TEST_F(SettingsWindowsTest, AFreshProfileLightsEveryOnTextAndAbsolute) {
    Show(Window::Settings);
    // These three rows share the On/Off layout, so one loop covers them; the controls row has
    // differently named buttons and is checked on its own.
    for (const char* row : {"Row_Music", "Row_Sound", "Row_Vibration"}) {
        SCOPED_TRACE(row);
        Reach(row);
        EXPECT_TRUE(White(TextOf(std::string(row) + "/Button_On/Label")));
        EXPECT_TRUE(Grey(TextOf(std::string(row) + "/Button_Off/Label")));
    }
    Reach("Row_Controls");
    EXPECT_TRUE(White(TextOf("Row_Controls/Button_Absolute/Label")));
    EXPECT_TRUE(Grey(TextOf("Row_Controls/Button_Relative/Label")));
    EXPECT_EQ(TextOf("Row_Music/Text_Name").text, "Music");  // localised
    EXPECT_FALSE(music->mute());
    EXPECT_FALSE(effect->mute());
}

TEST_F(SettingsWindowsTest, EverySwitchStoresItsChoiceAppliesItAtOnceAndRelightsItsTexts) {
    // Ties a switch's row to its preference key and to the event expected when it is turned off.
    struct Case {
        const char* row;
        const char* key;
        const char* offAnnouncement;  // "" for none
    };
    const Case cases[] = {
        {"Row_Music", "OST", "music off"},
        {"Row_Sound", "SFX", "sound off"},
        {"Row_Vibration", "Vibration", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Clears the previous case's choices, so that each switch starts from its default.
        prefs.DeleteAll();
        Show(Window::Settings);
        // Emptied after Show, so that only what the taps announce is counted.
        announced.clear();
        const std::string row = c.row;
        // Vibration has no audio source; the null pointer skips the mute checks for it.
        host::AudioSource* source = row == "Row_Music" ? music : row == "Row_Sound" ? effect : nullptr;
        Reach(row);

        TapPart(row + "/Button_Off");
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(prefs.GetInt(c.key, -1), 0);
        // The button's own colour must change along with its label.
        EXPECT_EQ(Part(row + "/Button_On").Get<host::Button>()->normalColor, SettingRow::kOtherButton);
        EXPECT_TRUE(Grey(TextOf(row + "/Button_On/Label")));
        EXPECT_TRUE(White(TextOf(row + "/Button_Off/Label")));
        if (source) {
            EXPECT_TRUE(source->mute());
        }
        if (*c.offAnnouncement) {
            // An exact match: a second announcement for the same tap would fail too.
            EXPECT_THAT(announced, ElementsAre(c.offAnnouncement));
        } else {
            EXPECT_TRUE(announced.empty());
        }

        TapPart(row + "/Button_On");
        EXPECT_EQ(prefs.GetInt(c.key, -1), 1);
        EXPECT_TRUE(White(TextOf(row + "/Button_On/Label")));
        EXPECT_TRUE(Grey(TextOf(row + "/Button_Off/Label")));
        if (source) {
            EXPECT_FALSE(source->mute());
        }
    }
}

TEST_F(SettingsWindowsTest, MutedVoicesGoSilentAtOnceAndSourcesActivatedWhileOffStartMuted) {
    Show(Window::Settings);
    // The handle is kept across the tap, so the checks look at the voice already playing and not
    // at one started later.
    const host::AudioVoice track = audio.Playing().front();
    ASSERT_FALSE(audio.voice(track)->request.muted);
    TapPart("Row_Music/Button_Off");
    EXPECT_TRUE(audio.voice(track)->request.muted);  // the music in progress, not only the next one

    // A new scene with music off: the music starts muted (it is never heard), and the effect
    // source, whose switch is on, plays aloud.
    audio.ClearPlayed();
    // The preferences are not cleared, so this scene is built with the music already off.
    Show(Window::Settings);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->mute());
    EXPECT_FALSE(effect->mute());
    // Each clip is noted with its mute state at the moment it was requested. A source that started
    // aloud and was muted a moment later would appear here without " muted".
    std::vector<std::string> started;
    for (const auto& p : audio.played()) started.push_back(p.request.clip + (p.request.muted ? " muted" : ""));
    EXPECT_THAT(started, ElementsAre("music_menu muted", "sfx_button_click"));
}

TEST_F(SettingsWindowsTest, TheControlSwitchStoresAndAnnouncesTheMode) {
    Show(Window::Settings);
    Reach("Row_Controls");
    TapPart("Row_Controls/Button_Relative");
    // Relative is stored as 1 and Absolute as 0.
    EXPECT_EQ(prefs.GetInt("ControlType", -1), 1);
    // Checked before the second tap, which may add an announcement of its own.
    EXPECT_THAT(announced, ElementsAre("Relative"));
    EXPECT_TRUE(White(TextOf("Row_Controls/Button_Relative/Label")));
    EXPECT_TRUE(Grey(TextOf("Row_Controls/Button_Absolute/Label")));
    TapPart("Row_Controls/Button_Absolute");
    EXPECT_EQ(prefs.GetInt("ControlType", -1), 0);
    EXPECT_TRUE(White(TextOf("Row_Controls/Button_Absolute/Label")));
}

// Each key is tried with a number outside its range and with text in place of a number, six runs
// in all.
TEST_F(SettingsWindowsTest, AStoredValueNoSettingCanHoldShowsTheDefaultAfterOneWarning) {
    struct Case {
        const char* key;
        const char* row;
        const char* shown;  // the button lit for the default
    };
    const Case cases[] = {{"ControlType", "Row_Controls", "Button_Absolute"}, {"OST", "Row_Music", "Button_On"},
                          {"Vibration", "Row_Vibration", "Button_On"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (bool text : {false, true}) {
            prefs.DeleteAll();
            if (text)
                prefs.SetString(c.key, "loud");
            else
                prefs.SetInt(c.key, 7);
            // Begins before Show, because the damaged value is met while the window is being
            // built.
            testing_support::LogCapture log;
            Show(Window::Settings);
            Reach(c.row);
            EXPECT_TRUE(White(TextOf(std::string(c.row) + "/" + c.shown + "/Label")));
            // Exactly one, although the window is built and its pages are turned in between: the
            // bad value must not be reported at each reading.
            EXPECT_EQ(log.Count(host::LogLevel::Warning, {c.key}), 1);
            EXPECT_TRUE(prefs.HasKey(std::string(c.key) + ".damaged"));  // kept aside, not lost
        }
    }
}

// Level and mute are separate properties of a voice: muting must leave the volume as it was, so
// that switching the sound back on restores the chosen level.
TEST_F(SettingsWindowsTest, TheVolumesReachTheMixerAtOnceAndTheSwitchesStillMute) {
    Show(Window::Settings);
    const host::AudioVoice track = audio.Playing().front();
    ASSERT_EQ(audio.voice(track)->request.volume, 1);
    // Three steps of 10 from 100 give 70, which the mixer receives as 0.7. The volume rows are on
    // the page shown first, so no Reach is needed.
    for (int i = 0; i < 3; ++i) TapPart("Row_MusicVolume/Button_Less");
    EXPECT_EQ(prefs.GetInt("MusicVolume", -1), 70);
    EXPECT_EQ(TextOf("Row_MusicVolume/Text_Value").text, "70%");
    EXPECT_FLOAT_EQ(audio.voice(track)->request.volume, 0.7f);  // the music in progress
    EXPECT_FALSE(audio.voice(track)->request.muted);
    TapPart("Row_Music/Button_Off");
    EXPECT_TRUE(audio.voice(track)->request.muted);
    EXPECT_FLOAT_EQ(audio.voice(track)->request.volume, 0.7f);

    // Ten steps already reach 0; the two extra ones show that the value stops there.
    for (int i = 0; i < 12; ++i) TapPart("Row_SoundVolume/Button_Less");
    EXPECT_EQ(prefs.GetInt("SoundVolume", -1), 0);
    // A new scene: the sources start at the stored levels.
    audio.ClearPlayed();
    Show(Window::Settings);
    // The music must start at the stored 70% and the click at 0. A voice that started at full
    // volume and was corrected afterwards would be caught, since the requests are recorded as
    // made.
    for (const auto& p : audio.played()) {
        SCOPED_TRACE(p.request.clip);
        EXPECT_FLOAT_EQ(p.request.volume, p.request.clip == "music_menu" ? 0.7f : 0.0f);
    }
    // Guards the loop above, which would pass without checking anything if no clip had been
    // played.
    EXPECT_EQ(audio.played().size(), 2u);
}

TEST_F(SettingsWindowsTest, TheLanguageIsChosenInItsOwnNameAndEveryTextChangesAtOnce) {
    Show(Window::Settings);
    Reach("Row_Language");
    EXPECT_EQ(TextOf("Row_Language/Text_Value").text, "System");  // the device's by default
    EXPECT_EQ(TextOf("Row_Music/Text_Name").text, "Music");
    // Through the nine, in their own names, to Russian.
    std::vector<std::string> names;
    // The row starts at "System", so eight steps visit eight languages and stop on Russian.
    for (int i = 0; i < 8; ++i) {
        TapPart("Row_Language/Button_More");
        names.push_back(TextOf("Row_Language/Text_Value").text);
    }
    EXPECT_THAT(names, ElementsAre("English", "Deutsch", "Español", "Français", "Italiano", "Polski", "Português",
                                   "Русский"));
    // The choice must reach both the store and the language in use; either one alone would pass
    // only half of this test.
    EXPECT_EQ(prefs.GetInt("Language", -1), static_cast<int>(Languages::Russian));
    EXPECT_EQ(Localisation::CurrentLanguage, Languages::Russian);
    // Every text of the window in Russian at once: names, options, the title, other pages'.
    EXPECT_EQ(TextOf("Row_Language/Text_Name").text, "Язык");
    EXPECT_EQ(TextOf("Row_ReduceMotion/Text_Value").text, "Выкл.");
    EXPECT_EQ(TextOf("Text_Title").text, "Настройки");
    EXPECT_EQ(TextOf("Row_Music/Text_Name").text, "Музыка");
    EXPECT_EQ(TextOf("Button_Exit/Label").text, "Выход");

    // A new scene keeps it; "System" gives the device's back.
    Show(Window::Settings);
    EXPECT_EQ(TextOf("Row_Music/Text_Name").text, "Музыка");
    Reach("Row_Language");
    // Russian is the eighth of nine languages: the first step goes to the ninth and the second
    // wraps round to "System", stored as 0.
    TapPart("Row_Language/Button_More");
    TapPart("Row_Language/Button_More");
    EXPECT_EQ(prefs.GetInt("Language", -1), 0);
    EXPECT_EQ(TextOf("Row_Music/Text_Name").text, "Music");
}

TEST_F(SettingsWindowsTest, AStoredLanguageWithoutATableFallsBackToTheDeviceAfterOneWarning) {
    // The first value is a language the enumeration knows but which has no texts; the second is a
    // bare number far out of range. Both take the same way back.
    for (int stored : {static_cast<int>(Languages::Belarusian), 99}) {
        SCOPED_TRACE(stored);
        prefs.DeleteAll();
        prefs.SetInt("Language", stored);
        testing_support::LogCapture log;
        EXPECT_FALSE(LanguageChoice::UseStored(engine.Service<PrefsManager>()));
        // The first call has already put 0 in place of the bad value, so this one finds nothing to
        // report, and the count below stays at one.
        EXPECT_FALSE(LanguageChoice::UseStored(engine.Service<PrefsManager>()));
        EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Language"}), 1);
        EXPECT_EQ(prefs.GetInt("Language", -1), 0);
        EXPECT_TRUE(prefs.HasKey("Language.damaged"));
    }
}

// Someone who never opens the settings must get full volumes, with reduced motion and reduced
// flashes off and the device's language.
TEST_F(SettingsWindowsTest, EveryNewOptionDefaultsToTodaysGame) {
    Show(Window::Settings);
    EXPECT_EQ(TextOf("Row_MusicVolume/Text_Value").text, "100%");
    EXPECT_EQ(TextOf("Row_SoundVolume/Text_Value").text, "100%");
    Reach("Row_ReduceMotion");
    EXPECT_EQ(TextOf("Row_ReduceMotion/Text_Value").text, "Off");
    Reach("Row_ReduceFlashes");
    EXPECT_TRUE(White(TextOf("Row_ReduceFlashes/Button_Off/Label")));
    // A key that was never written would come back as -1 and fail, so the defaults must be in the
    // store itself. The two volume keys are expected to hold 100 and the others 0.
    for (const char* key : {"MusicVolume", "SoundVolume", "ReduceMotion", "ReduceFlashes", "Language"})
        EXPECT_EQ(prefs.GetInt(key, -1), std::string(key).find("Volume") != std::string::npos ? 100 : 0) << key;
    // Its page is still open from the Reach above.
    TapPart("Row_ReduceFlashes/Button_On");
    EXPECT_EQ(prefs.GetInt("ReduceFlashes", -1), 1);
}

TEST_F(SettingsWindowsTest, ASwitchShowsAChangeMadeElsewhereOnlyAtItsNextClick) {
    Show(Window::Settings);
    Reach("Row_Vibration");
    // Goes straight to the preferences, past the row, as another part of the game might.
    engine.Service<PrefsManager>().SetVibration(false);
    Frames(2);
    // The row does not watch the preference: two frames later it still lights "On", although off
    // is stored.
    EXPECT_TRUE(White(TextOf("Row_Vibration/Button_On/Label")));
    // Off is already the stored value, yet the tap must still relight the row.
    TapPart("Row_Vibration/Button_Off");
    EXPECT_TRUE(White(TextOf("Row_Vibration/Button_Off/Label")));
}

TEST_F(SettingsWindowsTest, TheExitQuestionQuitsOnYesAndClosesOnNoOrATapBesideIt) {
    Show(Window::Settings);
    host::Entity& dialog = *Find("Dialog_Exit");
    EXPECT_FALSE(dialog.activeSelf());
    TapPart("Button_Exit");
    ASSERT_TRUE(dialog.activeInHierarchy());
    // The panel lies over the dimmer and has to take the tap itself; if it let the tap through, a
    // touch between the buttons would close the question.
    Tap(*dialog.FindChild("Window"));  // the panel itself keeps the dialog open
    EXPECT_TRUE(dialog.activeSelf());
    Tap(*dialog.FindChild("Window/Button_No"));
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(engine.quitRequested());

    TapPart("Button_Exit");
    // A point near the screen's corner, outside the panel. The tap is scripted input, so frames
    // must run before its effect can be seen.
    script.Tap({5, 5}, host::ScriptedInput::Frame(0));  // the dimmer beside the panel
    Frames(2);
    EXPECT_FALSE(dialog.activeSelf());

    TapPart("Button_Exit");
    // "Yes" comes last, since the checks before it rely on no quit having been requested yet.
    Tap(*dialog.FindChild("Window/Button_Yes"));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SettingsWindowsTest, KeysAnswerTheExitQuestionNoFirstAndTheBackKeySaysNo) {
    Show(Window::Settings);
    host::Entity& dialog = *Find("Dialog_Exit");
    TapPart("Button_Exit");
    // No direction key comes first, so this also fixes where the focus starts: a hasty Enter must
    // not quit the game.
    Feed(host::InputEvent::Confirm());  // "No" has the focus
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(engine.quitRequested());

    TapPart("Button_Exit");
    Feed(host::InputEvent::Back());
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_FALSE(engine.quitRequested());

    TapPart("Button_Exit");
    Feed(host::InputEvent::Navigate({-1, 0}));  // after a tap the first step only shows the ring
    // "Yes" lies to the left of "No", so this second step is the one that moves the focus to it.
    Feed(host::InputEvent::Navigate({-1, 0}));
    Feed(host::InputEvent::Confirm());
    EXPECT_TRUE(engine.quitRequested());
}

// The profile window: statistics, steppers and the reset.

TEST_F(SettingsWindowsTest, TheStatisticsShowTheProfile) {
    // Written before Show, because the window takes its figures from the store when it is built.
    prefs.SetInt("TotalCoins", 4321);
    prefs.SetInt("Kills", 77);
    // The difficulty runs from 0 to 1 and is shown as a percentage, so 0.25 reads "25%".
    prefs.SetFloat("Difficulty", 0.25f);
    Show(Window::Profile);
    EXPECT_EQ(TextOf("Row_TotalCoins/Text_Value").text, "4321");
    EXPECT_EQ(TextOf("Row_Destroyed/Text_Value").text, "77");
    EXPECT_EQ(TextOf("Row_Completed/Text_Value").text, "25%");

    prefs.DeleteAll();
    Show(Window::Profile);
    // A fresh profile starts at difficulty 0.01, not at zero.
    EXPECT_EQ(TextOf("Row_Completed/Text_Value").text, "1%");
    EXPECT_EQ(TextOf("Row_TotalCoins/Text_Value").text, "0");
}

TEST_F(SettingsWindowsTest, TheCompletionKeepsSevenSignificantDigits) {
    float d = 0.01f;
    // Repeated adding gathers float rounding error: 0.01 raised seven times is about 0.08, and the
    // step taken off below leaves about 0.07. Printed in full, such a value could show a long tail
    // of digits.
    for (int won = 0; won < 7; ++won) d += 0.01f;  // as LevelManager raises it
    prefs.SetFloat("Difficulty", d - 0.01f);
    Show(Window::Profile);
    const std::string shown = TextOf("Row_Completed/Text_Value").text;
    EXPECT_EQ(shown.back(), '%');
    EXPECT_LE(shown.size(), 9u);  // at most 7 digits, the point and "%"
}

// FindChild returning null proves that the steppers were not built at all; a hidden button would
// still be found.
TEST_F(SettingsWindowsTest, ThePlayersProfileHasTheStatisticsAndTheResetButNoSteppers) {
    Show(Window::Profile);
    for (const char* row : {"Row_TotalCoins", "Row_Completed"}) {
        EXPECT_EQ(window->FindChild(std::string(row) + "/Button_Minus"), nullptr) << row;
        EXPECT_EQ(window->FindChild(std::string(row) + "/Button_Plus"), nullptr) << row;
        EXPECT_NE(window->FindChild(std::string(row) + "/Text_Value"), nullptr) << row;
    }
    EXPECT_NE(window->FindChild("Button_Reset"), nullptr);
}

TEST_F(SettingsWindowsTest, TheDeveloperDifficultyStepperMovesByAHundredthFromZeroToOne) {
    // Set before Show, since the steppers are added only while the window is being built.
    developer.enabled = true;
    Show(Window::Profile);
    TapPart("Row_Completed/Button_Minus");  // from the fresh 0.01
    EXPECT_FLOAT_EQ(prefs.GetFloat("Difficulty", 9), 0.0f);
    EXPECT_EQ(TextOf("Row_Completed/Text_Value").text, "0%");  // the statistic follows at once
    // Already at 0, so another step down must change neither the store nor the text.
    TapPart("Row_Completed/Button_Minus");
    EXPECT_FLOAT_EQ(prefs.GetFloat("Difficulty", 9), 0.0f);
    EXPECT_EQ(TextOf("Row_Completed/Text_Value").text, "0%");
    // Changed behind the window's back: the stepper has to work from the stored value. Had it kept
    // its own 0, the tap would store 0.01 in place of 1.
    prefs.SetFloat("Difficulty", 1.0f);
    TapPart("Row_Completed/Button_Plus");
    EXPECT_FLOAT_EQ(prefs.GetFloat("Difficulty", 9), 1.0f);
    EXPECT_EQ(TextOf("Row_Completed/Text_Value").text, "100%");
}

TEST_F(SettingsWindowsTest, TheDeveloperCoinStepperMovesTheBalanceByAThousandNeverBelowZeroAndOnlyARiseCounts) {
    developer.enabled = true;
    Show(Window::Profile);
    TapPart("Row_TotalCoins/Button_Plus");
    TapPart("Row_TotalCoins/Button_Plus");
    // Two rises of 1000 raise the balance and the lifetime total together.
    EXPECT_EQ(prefs.GetInt("Coins", 9), 2000);
    EXPECT_EQ(prefs.GetInt("TotalCoins", 9), 2000);
    // Less than one step, so taking 1000 would give -600; the balance must stop at 0.
    prefs.SetInt("Coins", 400);
    TapPart("Row_TotalCoins/Button_Minus");
    EXPECT_EQ(prefs.GetInt("Coins", 9), 0);
    TapPart("Row_TotalCoins/Button_Minus");
    EXPECT_EQ(prefs.GetInt("Coins", 9), 0);
    // The steps down took coins from the balance but left the total at 2000, because the total
    // counts coins gained.
    EXPECT_EQ(prefs.GetInt("TotalCoins", 9), 2000);
}

TEST_F(SettingsWindowsTest, TheResetAsksFirstThenKeepsNothingAndReturnsToTheSplash) {
    // The profile is moved away from its defaults in many places, so that anything the reset
    // leaves behind shows up in the checks at the end.
    engine.Service<PrefsManager>().SetCoins(5000);
    for (const char* key : {"MusicVolume", "SoundVolume"}) prefs.SetInt(key, 40);
    prefs.SetInt("ReduceMotion", 2);
    prefs.SetInt("ReduceFlashes", 1);
    // Choose also switches the language in use, so the reset has a live language to undo as well
    // as a stored one.
    LanguageChoice::Choose(engine.Service<PrefsManager>(), static_cast<int>(Languages::German));
    engine.Service<PrefsManager>().SetOST(false);
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    engine.Service<PrefsManager>().SetControlsSelected(true);
    prefs.SetString("Armor", "<5><10><50><5>");
    Show(Window::Profile);
    host::Entity& dialog = *Find("Dialog_Reset");

    TapPart("Button_Reset");
    ASSERT_TRUE(dialog.activeInHierarchy());
    EXPECT_TRUE(prefs.HasKey("Coins"));  // only asked so far
    Tap(*dialog.FindChild("Window/Button_No"));
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(prefs.GetInt("Coins", 0), 5000);

    TapPart("Button_Reset");
    Tap(*dialog.FindChild("Window/Button_Yes"));
    EXPECT_EQ(engine.scene()->name(), "Scene - Splash");
    // The keys must be gone, not merely hold default values. Language is not in the list because
    // it is present again as 0, as checked below.
    for (const char* key : {"Coins", "TotalCoins", "OST", "ControlType", "ControlsSelected", "Difficulty", "Armor",
                            "MusicVolume", "SoundVolume", "ReduceMotion", "ReduceFlashes"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_EQ(Localisation::CurrentLanguage, Languages::English);  // the device's again
    EXPECT_EQ(prefs.GetInt("Language", -1), 0);
    // Read through the manager as well, so that a value it might have kept in memory would be
    // noticed.
    EXPECT_TRUE(engine.Service<PrefsManager>().OST());
    EXPECT_FALSE(engine.Service<PrefsManager>().ControlsSelected());  // the next level asks for the controls again
}

// Uses a real file store and an engine of its own, because only a second reading from disk can
// show what was truly saved.
TEST(ProfileReset, NothingOfTheOldProfileStaysOnDisk) {
    testing_support::TempDir dir;
    {
        host::FilePrefsStore store(dir.path());
        store.SetInt("Coins", 5000);
        store.SetInt("OST", 0);
        // Puts the old values on disk first; otherwise their absence at the end would prove
        // nothing.
        ASSERT_TRUE(store.Flush());
        host::Engine engine;
        engine.Service<PrefsManager>().Bind(&store);
        engine.RegisterScene("Scene - Splash", [](host::Scene&) {});
        engine.RegisterScene("Profile", [](host::Scene& s) {
            host::Entity& canvas = content::ui::ScreenCanvas(s, "Canvas", 0);
            BuildProfileWindow(s, canvas, canvas);
        });
        engine.LoadScene("Profile");
        // One frame lets the new scene's components start before the reset is called on one of
        // them.
        engine.Frame(1.0f / 60);
        // Becomes the coin statistic's text entity, which is where the window's ProfileWindow
        // component sits.
        host::Entity* reset = nullptr;
        for (host::Entity* root : engine.scene()->Roots())
            for (host::Entity* e : root->SelfAndDescendants())
                if (e->name == "Row_TotalCoins") reset = e->FindChild("Text_Value");
        ASSERT_NE(reset, nullptr);
        // Called directly, past the question, which has its own test above.
        reset->Get<ProfileWindow>()->ResetProgress();  // outside a frame the splash loads at once
        // The store is not flushed again here: the reset itself saved.
        host::FilePrefsStore reread(dir.path());
        EXPECT_FALSE(reread.HasKey("Coins"));
        EXPECT_FALSE(reread.HasKey("OST"));
        // Unbound before the scene is unloaded, so the unloading runs with no store attached. The
        // engine was declared after the store and is destroyed before it.
        engine.Service<PrefsManager>().Bind(nullptr);
        if (engine.scene()) engine.scene()->Unload();
    }
}

}  // namespace
