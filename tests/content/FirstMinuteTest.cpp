// A new profile's first minute in the real level scene: the gentle start (formations at half
// pace for 60 s, no fire from the ships seen in the first 10 s) and the three hints, each shown
// once at its moment and never again until the progress is reset.
#include "constants/Scenes.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/Enemy.hpp"
#include "level/EnemySpawner.hpp"
#include "combat/Health.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Text.hpp"
#include "content/Content.hpp"
#include "support/CombatFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class FirstMinuteTest : public testing_support::CombatFixture {
protected:
    FirstMinuteTest() {
        engine.Service<LevelEvents>().OnStateUpdate.Subscribe<&FirstMinuteTest::OnState>(this);
        engine.Service<EnemySpawner::Taps>().OnFormationStart.Subscribe<&FirstMinuteTest::OnFormation>(this);
        engine.Service<Enemy::Taps>().OnAttackStep.Subscribe<&FirstMinuteTest::OnAttack>(this);
        RegisterContent(engine);
    }
    ~FirstMinuteTest() override {
        engine.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&FirstMinuteTest::OnState>(this);
        engine.Service<EnemySpawner::Taps>().OnFormationStart.Unsubscribe<&FirstMinuteTest::OnFormation>(this);
        engine.Service<Enemy::Taps>().OnAttackStep.Unsubscribe<&FirstMinuteTest::OnAttack>(this);
    }
    void OnState(LevelStates s) {
        if (s == LevelStates::waves && wavesAt < 0) wavesAt = engine.clock().time;
    }
    void OnFormation(Enemy::Types, host::Entity*, std::string_view, int) { formations.push_back(Since()); }
    void OnAttack(host::Entity*, Enemy::AttackStep step) {
        if (step == Enemy::AttackStep::PatternsStarted) fire.push_back(Since());
    }
    host::Entity* Find(std::string_view name) {
        for (host::Entity* root : scene().Roots())
            for (host::Entity* e : root->SelfAndDescendants())
                if (e->name == name) return e;
        ADD_FAILURE() << "no " << name;
        return scene().Roots().front();
    }
    double Since() const { return wavesAt < 0 ? -1 : engine.clock().time - wavesAt; }
    int Before(const std::vector<double>& times, double t) const {
        int n = 0;
        for (double at : times) n += at >= 0 && at < t ? 1 : 0;
        return n;
    }

    /// Loads the level on a profile that has chosen its controls and plays `seconds` of it,
    /// noting each new text of the toast. An idle ship would fall in the first seconds of
    /// fire; with `sturdy` it takes a thousand hits, so the waves go on.
    void Play(double seconds, bool sturdy = false) {
        wavesAt = -1;
        formations.clear();
        fire.clear();
        toasts.clear();
        engine.Service<PrefsManager>().SetControlsSelected(true);
        engine.LoadScene(k::Scenes::SCENE___TEST);
        for (double t = 0; t < seconds; t += kFrame) {
            Frames(1);
            if (sturdy && t < kFrame * 1.5) scene().FindWithTag("Player")->Get<Health>()->health = 1000;
            const host::Entity* plate = Find("Panel_Toast");
            const std::string& text = Find("Text_Toast")->Get<host::Text>()->text;
            if (plate->activeInHierarchy() && (toasts.empty() || toasts.back().second != text))
                toasts.emplace_back(Since(), text);
        }
    }
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> out;
        for (const auto& [at, text] : toasts) out.push_back(text);
        return out;
    }

    double wavesAt = -1;
    std::vector<double> formations, fire;
    std::vector<std::pair<double, std::string>> toasts;
};

// Gentle exactly on a new profile's first level: a profile that flew its first minute, or one
// past the first mission, starts at full pace. The gentle minute sends about half the
// formations and no fire for its first 10 s, then the profile remembers it.
TEST_F(FirstMinuteTest, OnlyANewProfilesFirstMinuteComesGently) {
    struct Case {
        const char* profile;
        bool played;
        float difficulty;
        bool gentle;
    };
    const Case cases[] = {
        {"new", false, 0.01f, true},
        {"first minute played", true, 0.01f, false},
        {"past the first mission", false, 0.02f, false},
    };
    std::vector<int> counts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        prefs.DeleteAll();
        if (c.played) engine.Service<PrefsManager>().SetFirstMinutePlayed();
        engine.Service<PrefsManager>().SetDifficulty(c.difficulty);
        Play(3.5 + 62, true);
        ASSERT_GE(wavesAt, 0);
        const int inMinute = Before(formations, 60);
        counts.push_back(inMinute);
        if (c.gentle) {
            EXPECT_LE(inMinute, 16);
            EXPECT_EQ(Before(fire, 10), 0) << "the ships seen in the first 10 s hold their fire";
            EXPECT_GT(Before(fire, 60), 0) << "the later ones fire";
        } else {
            EXPECT_GE(inMinute, 27);
            EXPECT_GT(Before(fire, 10), 0);
        }
        if (c.gentle) {
            EXPECT_TRUE(engine.Service<PrefsManager>().FirstMinutePlayed()) << "after a minute of waves, no run is gentle again";
        }
    }
    EXPECT_LT(counts[0] * 3, counts[1] * 2) << "the gentle minute holds well under two thirds of the formations";
}

// Each hint comes once, at its moment, in the player's language; the next run shows none, and
// after a progress reset they come again.
TEST_F(FirstMinuteTest, EachHintShowsOnceAtItsMomentUntilTheProgressIsReset) {
    Play(3.5 + 40);
    const std::vector<std::string> hints = {"Drag to fly — your guns fire on their own", "Dodge the red",
                                            "Coins buy upgrades in the hangar"};
    std::vector<std::string> shown = ToastTexts();
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> expected = hints;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(shown, expected);
    EXPECT_NEAR(toasts.front().first, 0, 0.05) << toasts.front().second << ": the drag hint as play starts";
    for (const auto& [at, text] : toasts)
        if (text == "Dodge the red") {
            ASSERT_FALSE(fire.empty());
            EXPECT_NEAR(at, fire.front(), 0.1) << "as the first enemy pattern fires, ahead of any other hint";
        }
    for (PrefsManager::Hint h : {PrefsManager::Hint::Drag, PrefsManager::Hint::Dodge, PrefsManager::Hint::Coins})
        EXPECT_TRUE(engine.Service<PrefsManager>().HintShown(h));

    Play(3.5 + 30);
    EXPECT_TRUE(toasts.empty()) << "never again";

    prefs.DeleteAll();  // what "Reset progress" does
    Play(3.5 + 1);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front().second, hints[0]);
}

// A run that ends before its first coin tells of the coins at the finish, over the outro.
TEST_F(FirstMinuteTest, TheCoinsHintComesAtTheFinishWhenNoCoinWasPickedUp) {
    prefs.DeleteAll();
    engine.Service<PrefsManager>().SetHintShown(PrefsManager::Hint::Drag);
    Play(3.5 + 0.5);
    engine.Service<LevelEvents>().FinishLevel(false);
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_TRUE(engine.Service<PrefsManager>().HintShown(PrefsManager::Hint::Coins));
    EXPECT_EQ(Find("Text_Toast")->Get<host::Text>()->text, "Coins buy upgrades in the hangar");
    EXPECT_TRUE(Find("Panel_Toast")->activeInHierarchy());
}

}  // namespace
