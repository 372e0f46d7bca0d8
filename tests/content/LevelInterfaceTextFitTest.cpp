// Every text of the level's interface fits its rectangle in every language, with the longest
// values play puts there: the intro and outro titles at mission 100, each notice of the banner
// ("Waves left:" at a three-digit count), the boss names on the health bar, the statistics at
// their widest, the pause menu, the control prompt and the boss practice's result panel, the
// outro's game-speed mark; at both text sizes. Drawn offscreen at 1920x1080 with the real fonts,
// as the menu windows' check does. Set STARWAKE_WINDOW_PNGS to keep the frames.
#include "content/LevelHud.hpp"
#include "constants/Scenes.hpp"
#include "content/Content.hpp"
#include "content/LevelScene.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "core/ScoreTable.hpp"
#include "hud/MissionText.hpp"
#include "localisation/Localisation.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/random/Random.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Text.hpp"
#include "services/Achievements.hpp"
#include "support/TextFit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::kTextSizes;
using testing_support::SizeName;
using testing_support::TextSize;

class LevelInterfaceTextFitTest : public testing_support::TextFitFixture {
protected:
    LevelInterfaceTextFitTest() {
        RegisterLevelHud(engine);
        engine.RegisterScene("Interface", [](host::Scene& s) {
            BuildLevelInterface(s);
            BuildControlPrompt(s);
        });
    }

    host::Entity& Named(const char* name) {
        for (host::Entity* root : engine.scene()->Roots())
            for (host::Entity* e : root->SelfAndDescendants())
                if (e->name == name) return *e;
        ADD_FAILURE() << "no " << name;
        return *engine.scene()->Roots().front();
    }
    void SetText(host::Entity& e, const std::string& text) { e.Get<host::Text>()->text = text; }
    /// Checks every canvas of the scene.
    void CheckAll(const std::string& where) {
        for (host::Entity* root : engine.scene()->Roots()) CheckTexts(*root, where, faults);
    }

    /// Lets the notice's reveal settle, undrawn (a drawn frame at 1920x1080 is slow), then
    /// draws one frame.
    void Settle() {
        engine.RemoveSystem(draw.get());
        RunFor(1.5);
        engine.AddSystem(draw.get());
        Frames(1);
    }

    std::vector<std::string> faults;
};

TEST_F(LevelInterfaceTextFitTest, EveryTextFitsItsRectangleInEveryLanguage) {
    ASSERT_NE(backend, nullptr);
    prefs.SetFloat("Difficulty", 1.0f);  // mission 100, the widest number a run shows
    // A full score table at its widest: seven-digit scores, the longest difficulty text, top
    // levels, a two-digit place.
    for (int i = 0; i < 10; ++i)
        engine.Service<PrefsManager>().AddScore(100, {8888888 - i, "2026-12-31", 0.8899999f, {10, 10, 10, 10}, 100});
    int checked = 0;
    for (const std::string& language : testing_support::TableLanguageNames())
        for (const TextSize size : kTextSizes) {
            UseLanguage(language);
            engine.Service<PrefsManager>().SetOption(options::kTextSize, static_cast<int>(size));
            engine.LoadScene("Interface");
            Frames(2);  // localised before the first frame, drawn in the second
            const std::string lang = language + SizeName(size);

            // The outro over the intro's title, its statistics at their widest, then the pause menu
            // over both; the control prompt stays open above everything.
            SetText(Named("Text_IntroText"), MissionText::Title(engine.Service<PrefsManager>(), "Start"));
            Named("Text_IntroText").SetActive(true);
            Named("Panel_Statistics").SetActive(true);
            Named("Panel_Pause").SetActive(true);
            for (const bool won : {true, false}) {
                engine.SetPace(0.6f);  // a slowed run: the outro shows its mark too
                engine.Service<LevelEvents>().FinishLevel(won);
                for (host::Entity* e : Named("Panel_Statistics").SelfAndDescendants())
                    if (e->name == "Value") SetText(*e, "8888888");
                SetText(*Named("Row_Stat_Time").FindChild("Value"), "88:88:88");  // a run of hours
                Frames(1);
                CheckAll(lang + (won ? " won" : " lost"));
                SaveFrame(lang + (won ? "-won" : "-lost"));
                ++checked;
            }

            // Each notice once its reveal has settled; each boss's name on the health bar.
            Named("Panel_BossBar").SetActive(true);
            const char* notices[] = {"Waves left:130", "Final wave!", "Plasma_Spiral", "Fireblast", "Overdrive"};
            const char* bosses[] = {"Boss_Gate", "Boss_Skull", "Boss_Spinner", "Boss_Shamash", "Boss_Marduk"};
            for (int i = 0; i < 5; ++i) {
                engine.Service<EventManager>().UpdateNotification(notices[i]);
                SetText(Named("Text_BossName"), Localisation::GetString(bosses[i]));
                Settle();
                CheckAll(lang + " notice");
                ++checked;
            }
            SaveFrame(lang + "-notice");

            // The toast: each hint, and the news of the achievement with the longest name.
            std::string longest;
            for (int i = 0; i < Achievements::COUNT; ++i) {
                const std::string name = Localisation::GetString(std::string(Achievements::Name(static_cast<Achievement>(i))));
                if (name.size() > longest.size()) longest = name;
            }
            Named("Panel_Toast").SetActive(true);
            for (const char* key : {"Hint_Drag", "Hint_Dodge", "Hint_Coins"}) {
                SetText(Named("Text_Toast"), Localisation::GetString(key));
                Frames(1);
                CheckAll(lang + " " + key);
                ++checked;
            }
            SetText(Named("Text_Toast"), Localisation::GetString("AchievementUnlocked") + ": " + longest);
            Frames(1);
            CheckAll(lang + " achievement");
            ++checked;
            SaveFrame(lang + "-toast");
        }
    EXPECT_EQ(checked, 9 * 11 * 2);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    ExpectLargeTextEnlarges();
}

TEST_F(LevelInterfaceTextFitTest, ThePracticeResultFitsInEveryLanguage) {
    ASSERT_NE(backend, nullptr);
    host::NullAudioBackend audio;
    host::Random random{3};
    engine.Provide<host::AudioBackend>(&audio);
    engine.Provide<host::Random>(&random);
    RegisterContent(engine);
    int checked = 0;
    for (const std::string& language : testing_support::TableLanguageNames())
        for (const TextSize size : kTextSizes) {
            UseLanguage(language);
            engine.Service<PrefsManager>().SetOption(options::kTextSize, static_cast<int>(size));
            engine.LoadScene(k::Scenes::SCENE___BOSS_TEST);
            Frames(2);
            Named("Panel_Chooser").SetActive(false);
            Named("Panel_PracticeResult").SetActive(true);
            for (const char* outcome : {"Practice_Won", "Practice_Lost"}) {
                SetText(Named("Text_Outcome"), Localisation::GetString(outcome));
                SetText(*Named("Row_Stat_Time").FindChild("Value"), "88:88:88");
                SetText(*Named("Row_Stat_HitsTaken").FindChild("Value"), "888");
                Frames(1);
                CheckAll(language + SizeName(size) + " " + outcome);
                ++checked;
            }
            SaveFrame(language + "-practice" + SizeName(size));
        }
    EXPECT_EQ(checked, 9 * 2 * 2);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    engine.LoadScene("Interface");  // the practice's scene goes before its audio and random
}

}  // namespace
