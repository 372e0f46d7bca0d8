// The boss practice lists the templates registered as bosses (the Gate among them) and brings
// the chosen one in once the intro is over, with the run moved to `boss`.
#include "constants/Scenes.hpp"
#include "content/BossTestScene.hpp"
#include "content/Content.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "hud/PracticeResult.hpp"
#include "hud/RunStatistics.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/random/Random.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "combat/Health.hpp"
#include "support/InterfaceFixture.hpp"

#include <string>
#include <vector>

namespace {

// The constructor provides the audio and random services, registers the content and starts
// listening for state changes, so a test may add templates of its own before calling Load, which
// builds the chooser from what is registered by then. The destructor unsubscribes because the
// event holds this fixture's address.
class BossTestSceneTest : public testing_support::InterfaceFixture {
protected:
    BossTestSceneTest() {
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&BossTestSceneTest::OnState>(this);
        engine.Service<PrefsManager>().SetControlsSelected(true);
    }
    ~BossTestSceneTest() override { engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&BossTestSceneTest::OnState>(this); }
    // Only the latest state is kept, so a check reads where the run stands now, not the way it
    // came.
    void OnState(LevelStates s) { state = s; }
    void Load() {
        engine.LoadScene(k::Scenes::SCENE___BOSS_TEST);
        Frames(1);
    }

    host::NullAudioBackend audio;
    // A fixed seed keeps the runs repeatable.
    host::Random random{5};
    // Starts at a value other than the ones the tests wait for, so `boss` or `end` can only have
    // come through the event.
    LevelStates state = LevelStates::initializing;
};

TEST_F(BossTestSceneTest, TheChooserListsTheGateAndOffersTheWayBack) {
    Load();
    Frames(2);
    EXPECT_NE(Find("Button_Boss_Gate"), nullptr);
    EXPECT_EQ(Find("Text_NoBoss"), nullptr) << "a boss is built";
    Feed(host::InputEvent::Back());  // the back key is the main-menu button
    EXPECT_EQ(scene().name(), k::Scenes::SCENE___MENU);
}

TEST_F(BossTestSceneTest, TheChosenBossEntersOnceTheIntroIsOverAndTheRunIsInItsBossState) {
    // The kind given as third argument is what puts a template in the chooser; the next one is
    // registered without it and must get no button.
    engine.templates().Register("Test Boss", [](host::Entity& e) { e.tag = "Enemy"; }, std::string(content::kBossKind));
    engine.templates().Register("Not A Boss", [](host::Entity&) {});
    Load();
    EXPECT_EQ(Find("Text_NoBoss"), nullptr);
    EXPECT_EQ(Find("Button_Boss_Not A Boss"), nullptr);
    Tap(*Find("Button_Boss_Test Boss"));
    // The tap hides the chooser at once, yet the boss must not exist until the intro has run its
    // course.
    EXPECT_FALSE(Find("Panel_Chooser")->activeInHierarchy());
    EXPECT_EQ(scene().FindRoot("Test Boss"), nullptr) << "not during the intro";
    RunFor(4);
    host::Entity* boss = scene().FindRoot("Test Boss");
    ASSERT_NE(boss, nullptr);
    // The test template gives the entity a tag and no movement, so it still stands where the
    // practice placed it.
    EXPECT_EQ(boss->position(), host::Vec3(12, 0, 0));
    EXPECT_EQ(state, LevelStates::boss);
}

TEST_F(BossTestSceneTest, EightBossesFitTheChooserWithoutOverlap) {
    // Tops the roster up to eight whatever the content brings: with two bosses registered already,
    // `i` starts at 2 and adds "Boss 2" to "Boss 7". The start is read once, so the growing roster
    // does not shift the count.
    for (int i = static_cast<int>(engine.templates().NamesOfKind(content::kBossKind).size()); i < 8; ++i)
        engine.templates().Register("Boss " + std::to_string(i), [](host::Entity&) {}, std::string(content::kBossKind));
    Load();
    host::Entity* window = Find("Panel_Chooser")->FindChild("Window");
    ASSERT_NE(window, nullptr);
    const auto rect = [](const host::Entity& e) { return host::RectTransform::LayoutOf(e).rect; };
    // The main-menu button goes in first, so the boss buttons are checked against it as well as
    // against each other.
    std::vector<host::Rect> placed = {rect(*window->FindChild("Button_MainMenu"))};
    for (const std::string& boss : engine.templates().NamesOfKind(content::kBossKind)) {
        SCOPED_TRACE(boss);
        const host::Entity* button = window->FindChild("Button_Boss_" + boss);
        ASSERT_NE(button, nullptr);
        const host::Rect r = rect(*button);
        // For an upright rectangle, having both opposite corners inside the window means that all
        // of it is inside.
        EXPECT_TRUE(rect(*window).Contains(r.min) && rect(*window).Contains(r.max));
        for (const host::Rect& other : placed) EXPECT_FALSE(r.Overlaps(other)) << "buttons overlap";
        // Added only after its own checks, so a button is never compared with itself and each pair
        // is compared once.
        placed.push_back(r);
    }
}


TEST_F(BossTestSceneTest, EveryRosterKeepsItsButtonsBelowTheTitleAboveTheMainMenuAndNamedInTheTable) {
    // From today's roster to nine, the last one past the room of eight.
    std::vector<std::string> added;
    // Each round lays out the present roster and then registers one more boss. The round with nine
    // is the last: it registers a tenth, which ends the loop without being laid out.
    while (engine.templates().NamesOfKind(content::kBossKind).size() <= 9) {
        // The scene is loaded anew for each roster so that the chooser is built with the boss just
        // added; the window and its rectangles are looked up again because the earlier ones
        // belonged to the previous scene.
        Load();
        host::Entity* window = Find("Panel_Chooser")->FindChild("Window");
        const auto rect = [](const host::Entity& e) { return host::RectTransform::LayoutOf(e).rect; };
        const host::Rect w = rect(*window);
        const host::Rect home = rect(*window->FindChild("Button_MainMenu"));
        // The header is 120 parts of a window 800 high, scaled to the height laid out: a window
        // 400 units high keeps its top 60 for the title.
        const float title = 120 * (w.max.y - w.min.y) / 800;  // the header band
        std::vector<host::Rect> placed;
        for (const std::string& boss : engine.templates().NamesOfKind(content::kBossKind)) {
            SCOPED_TRACE(boss + " of " + std::to_string(added.size() + 2));
            const host::Entity* button = window->FindChild("Button_Boss_" + boss);
            ASSERT_NE(button, nullptr);
            const host::Rect r = rect(*button);
            // Here y grows upwards, so the button's lower edge may touch the top of the main-menu
            // button but not go below it. This also keeps the two apart, which is why `placed`
            // starts empty in this test.
            EXPECT_GE(r.min.y, home.max.y);
            EXPECT_LE(r.max.y, w.max.y - title) << "on the title";
            EXPECT_TRUE(w.Contains(r.min) && w.Contains(r.max));
            for (const host::Rect& other : placed) EXPECT_FALSE(r.Overlaps(other)) << "buttons overlap";
            placed.push_back(r);
        }
        // Named from the string table where it has the boss, else by the template.
        EXPECT_EQ(window->FindChild("Button_Boss_Gate")->FindChild("Label")->Get<host::Text>()->text, "Gate");
        for (const std::string& name : added)
            EXPECT_EQ(window->FindChild("Button_Boss_" + name)->FindChild("Label")->Get<host::Text>()->text, name);
        added.push_back("Stand-in " + std::to_string(added.size()));
        engine.templates().Register(added.back(), [](host::Entity&) {}, std::string(content::kBossKind));
    }
}

TEST_F(BossTestSceneTest, TheMusicTurnsToTheBossTrackForTheFightAndBackAfterTheWin) {
    // With the music switched off the tracks are still requested, only muted, so their order can
    // be checked along with the switch.
    engine.Service<PrefsManager>().SetOST(false);
    Load();
    Tap(*Find("Button_Boss_Gate"));
    RunFor(4);
    ASSERT_EQ(state, LevelStates::boss);
    std::vector<std::string> tracks;
    for (const auto& p : audio.played())
        if (p.request.music) {
            tracks.push_back(p.request.clip);
            EXPECT_TRUE(p.request.muted) << p.request.clip << ": the music switch holds for every track";
        }
    EXPECT_EQ(tracks, (std::vector<std::string>{"music_level", "music_boss"}));

    host::Entity* gate = scene().FindRoot("Gate");
    ASSERT_NE(gate, nullptr);
    RunFor(8);  // in position
    auto& health = *gate->Get<Health>();
    health.TakeDamage(health.health + 1);
    Frames(1);
    EXPECT_EQ(state, LevelStates::end);
    // The backend's record is not cleared in this test, so the second pass gathers the tracks from
    // the start again and expects the first two followed by the return to the level's.
    tracks.clear();
    for (const auto& p : audio.played())
        if (p.request.music) tracks.push_back(p.request.clip);
    EXPECT_EQ(tracks, (std::vector<std::string>{"music_level", "music_boss", "music_level"}));
}

TEST_F(BossTestSceneTest, TheFightEndsWithAResultPanelOfTimeAndHitsWithARetryOfTheSameBossAndNoReward) {
    Load();
    EXPECT_EQ(Find("Panel_Statistics"), nullptr) << "no level outro in practice";
    Tap(*Find("Button_Boss_Gate"));
    RunFor(4);  // the intro, then a second of the Gate's entry
    ASSERT_EQ(state, LevelStates::boss);
    host::Entity* gate = scene().FindRoot("Gate");
    ASSERT_NE(gate, nullptr);
    host::Entity* ship = scene().FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    auto& shipHealth = *ship->Get<Health>();
    // The ship is open to damage for exactly one blow and closed again straight after, so the
    // eight seconds of fight that follow cannot raise the count of hits above the 1 expected on
    // the panel.
    shipHealth.isInvulnerable = false;
    shipHealth.TakeDamage(1);
    shipHealth.isInvulnerable = true;  // no bot dodges here: one hit is all it takes
    // Counts the reward events. It lives on this test's stack, so it has to be unsubscribed before
    // the test ends.
    struct Rewards {
        int paid = 0;
        void Paid(int) { ++paid; }
    } rewards;
    engine.Service<LevelEvents>().OnMissionReward.Subscribe<&Rewards::Paid>(&rewards);
    RunFor(8);
    auto& health = *gate->Get<Health>();
    health.TakeDamage(health.health + 1);
    Frames(1);
    engine.Service<LevelEvents>().OnMissionReward.Unsubscribe<&Rewards::Paid>(&rewards);
    EXPECT_EQ(rewards.paid, 0) << "practice pays no mission reward";
    EXPECT_FALSE(Find("Panel_PracticeResult")->activeInHierarchy()) << "the boss's death plays out first";
    // One frame after the death the panel is still hidden; a little over two seconds later it must
    // be up.
    RunFor(2.1);
    ASSERT_TRUE(Find("Panel_PracticeResult")->activeInHierarchy());
    EXPECT_EQ(Find("Text_Outcome")->Get<host::Text>()->text, "Boss defeated");
    EXPECT_EQ(Find("Row_Stat_HitsTaken")->FindChild("Value")->Get<host::Text>()->text, "1");
    const auto* result = Find("PracticeResult")->Get<PracticeResult>();
    // The boss came in about one second before the first wait of four seconds ended, and eight
    // more passed before its death: 1 + 8 = 9. The tolerance takes up the exact length of the
    // intro and the odd frames.
    EXPECT_NEAR(result->seconds(), 9, 0.6) << "from the boss's entry to its death";
    // The time may vary within that tolerance, so the text is compared with the formatted value of
    // the same result and not with a fixed string.
    EXPECT_EQ(Find("Row_Stat_Time")->FindChild("Value")->Get<host::Text>()->text,
              RunStatistics::FormatTime(result->seconds()));

    // Retry loads a scene whose name carries the boss, which is how the choice survives the load
    // and the chooser can be skipped.
    Tap(*Find("Button_Retry"));
    EXPECT_EQ(scene().name(), std::string(content::kPracticeRetryScene) + "Gate");
    EXPECT_FALSE(Find("Panel_Chooser")->activeInHierarchy()) << "straight into the same fight";
    RunFor(4);
    EXPECT_NE(scene().FindRoot("Gate"), nullptr);
}

TEST(Templates, AKindListsItsTemplatesAndARegistrationWithoutOneForgetsIt) {
    host::Templates t;
    t.Register("B", [](host::Entity&) {}, "Boss");
    t.Register("A", [](host::Entity&) {}, "Boss");
    t.Register("Ship", [](host::Entity&) {});
    // Listed by name, not in order of registration: B was registered first.
    EXPECT_EQ(t.NamesOfKind("Boss"), (std::vector<std::string>{"A", "B"}));
    // Registering a name again replaces its kind too, so leaving the kind out takes B off the
    // list.
    t.Register("B", [](host::Entity&) {});
    EXPECT_EQ(t.NamesOfKind("Boss"), std::vector<std::string>{"A"});
    EXPECT_TRUE(t.NamesOfKind("").empty());
}

}  // namespace
