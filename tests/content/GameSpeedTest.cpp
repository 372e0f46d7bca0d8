// The "GameSpeed" option slows the played scenes, not the game: the level and the boss practice
// run at 100, 80 or 60 % of real time with every tick the same length of game time, so a boss
// phase takes 1/0.6 of its real time at 60 % and the same game time; the menu runs at full speed.
// A run below 100 % says so on its outro and keeps its best score apart.
#include "constants/Scenes.hpp"
#include "bosses/Boss.hpp"
#include "content/BossTestScene.hpp"
#include "content/Content.hpp"
#include "core/LevelEvents.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "hud/RunStatistics.hpp"
#include "menu/BossPractice.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/TickLoop.hpp"
#include "platform/random/Random.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"

#include <string>
#include <vector>

namespace {

class GameSpeedTest : public testing_support::InterfaceFixture {
protected:
    GameSpeedTest() {
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        engine.Service<PrefsManager>().SetControlsSelected(true);
        engine.Service<Boss::Taps>().OnFightEvent.Subscribe<&GameSpeedTest::Heard>(this);
    }
    ~GameSpeedTest() override { engine.Service<Boss::Taps>().OnFightEvent.Unsubscribe<&GameSpeedTest::Heard>(this); }

    struct Phase {
        std::string what;
        double realSeconds, gameSeconds;
    };
    void Heard(host::Entity*, std::string_view what) {
        if (what.starts_with("phase ")) phases.push_back({std::string(what), real, engine.clock().time});
    }
    /// The Gate's practice fight at `percent` game speed, played by real frames of 1/60 s
    /// through the tick loop until its third phase begins (or 120 s of real time).
    std::vector<Phase> GateFight(int percent) {
        engine.Service<PrefsManager>().SetOption(options::kGameSpeed, percent);
        phases.clear();
        real = 0;
        engine.LoadScene(k::Scenes::SCENE___BOSS_TEST);
        Frames(1);
        scene().FindRoot("BossPractice")->Get<BossPractice>()->Fight("Gate");
        host::TickLoop ticks(engine);
        while (phases.size() < 3 && real < 120) {
            ticks.Advance(host::TickLoop::kTick);
            real += host::TickLoop::kTick;
        }
        return phases;
    }

    host::NullAudioBackend audio;
    host::Random random{5};
    std::vector<Phase> phases;
    double real = 0;
};

TEST_F(GameSpeedTest, SixtyPercentStretchesABossPhaseToOneOverPointSixOfItsRealTimeAndKeepsItsGameTime) {
    const std::vector<Phase> full = GateFight(100);
    EXPECT_EQ(engine.pace(), 1.0f);
    const std::vector<Phase> slow = GateFight(60);
    EXPECT_FLOAT_EQ(engine.pace(), 0.6f);
    ASSERT_EQ(full.size(), 3u);
    ASSERT_EQ(slow.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(full[i - 1].what);
        EXPECT_EQ(slow[i - 1].what, full[i - 1].what);
        const double fullReal = full[i].realSeconds - full[i - 1].realSeconds;
        const double slowReal = slow[i].realSeconds - slow[i - 1].realSeconds;
        ASSERT_GT(fullReal, 1);
        EXPECT_NEAR(slowReal / fullReal, 1 / 0.6, 0.01);
        // The same game: each phase lasts as long in game time.
        EXPECT_NEAR(slow[i].gameSeconds - slow[i - 1].gameSeconds, full[i].gameSeconds - full[i - 1].gameSeconds, 1e-6);
    }
}

TEST_F(GameSpeedTest, OnlyThePlayedScenesAreSlowed) {
    engine.Service<PrefsManager>().SetOption(options::kGameSpeed, 80);
    const std::pair<std::string_view, float> scenes[] = {
        {k::Scenes::SCENE___TEST, 0.8f}, {k::Scenes::SCENE___MENU, 1.0f}, {k::Scenes::SCENE___BOSS_TEST, 0.8f},
        {k::Scenes::SCENE___SPLASH, 1.0f}};
    for (const auto& [name, pace] : scenes) {
        engine.LoadScene(name);
        Frames(1);
        EXPECT_FLOAT_EQ(engine.pace(), pace) << name;
    }
}

TEST_F(GameSpeedTest, ASlowRunIsMarkedOnItsOutroAndKeepsItsBestScoreApart) {
    for (int percent : {100, 60}) {
        SCOPED_TRACE(percent);
        engine.Service<PrefsManager>().SetOption(options::kGameSpeed, percent);
        engine.LoadScene(k::Scenes::SCENE___TEST);
        Frames(2);
        auto* statistics = Find("UI_Outro")->Get<RunStatistics>();
        statistics->AddScore(1234 + percent);
        engine.Service<LevelEvents>().FinishLevel(false);
        const std::string mark = Find("Text_GameSpeed")->Get<host::Text>()->text;
        EXPECT_EQ(mark, percent == 100 ? "" : "Game speed 60%");
        EXPECT_EQ(statistics->speedPercent(), percent);
    }
    EXPECT_EQ(prefs.GetInt("BestScore.1"), 1334);
    EXPECT_EQ(prefs.GetInt("BestScore.1.Speed60"), 1294);
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 1334) << "the home shows the full-speed best";
}

}  // namespace
