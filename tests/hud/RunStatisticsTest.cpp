// The outro's figures: the run tallied from the hub events, written into the panel at the
// finish and again for whatever lands after it, and the mission's best score kept in the profile.
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/MissionReward.hpp"
#include "core/PrefsManager.hpp"
#include "hud/RunStatistics.hpp"
#include "hud/ScoreTracker.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class RunStatisticsTest : public testing_support::GameFixture {
protected:
    /// One run of mission 1: `points` of score, two kills, an escape, three coins and 65 s of play.
    RunStatistics& Run(int points) {
        host::Entity& e = scene().CreateEntity("Outro");
        auto& stats = e.Add<RunStatistics>();
        host::Text** slots[] = {&stats.textScore, &stats.textKills, &stats.textCoins,
                                &stats.textEscaped, &stats.textTime, &stats.textBest};
        for (std::size_t i = 0; i < 6; ++i) *slots[i] = &scene().CreateEntity("Value", &e).Add<host::Text>();
        host::Entity& wreck = scene().CreateEntity("Wreck");
        engine.Service<LevelEvents>().UpdateLevelState(LevelStates::start);
        Frames(1);
        engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
        engine.Service<EventManager>().UpdateScore(points);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, false);
        for (int i = 0; i < 3; ++i) engine.Service<LevelEvents>().PickUpCoin(1);
        RunFor(65);
        engine.Service<PrefsManager>().SetDifficulty(0.02f);  // the level manager moves on before the panel fills
        engine.Service<LevelEvents>().FinishLevel(true);
        RunFor(1);
        engine.Service<LevelEvents>().FinishLevel(false);  // the ship lost after the boss: the time stays
        return stats;
    }
    static std::array<std::string, 6> Shown(const RunStatistics& s) {
        return {s.textScore->text, s.textKills->text, s.textCoins->text,
                s.textEscaped->text, s.textTime->text, s.textBest->text};
    }
};

TEST_F(RunStatisticsTest, TheRunsFiguresAndTheMissionsBestScoreKeptInTheProfile) {
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    RunStatistics& first = Run(1200);
    EXPECT_EQ(Shown(first), (std::array<std::string, 6>{"0001200", "2", "3", "1", "1:05", "0001200"}));
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 1200);
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(2), 0) << "the mission played, not the next one";

    scene().Destroy(first.entity());
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    RunStatistics& second = Run(700);
    EXPECT_EQ(second.textScore->text, "0000700");
    EXPECT_EQ(second.textBest->text, "0001200") << "a lower score leaves the best as it was";
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 1200);
}

TEST_F(RunStatisticsTest, WhatLandsAfterTheFinishCountsOnThePanelAsOnTheHud) {
    // Bullets still flying kill after the ship is lost; a boss's coins reach the ship after the
    // win. The HUD, the panel and the best score tell one score.
    engine.Service<PrefsManager>().SetDifficulty(0.01f);
    auto& hud = scene().CreateEntity("Score");
    hud.Add<host::Text>();
    auto& tracker = hud.Add<ScoreTracker>();
    RunStatistics& stats = Run(300);
    host::Entity& wreck = scene().CreateEntity("Late wreck");
    for (int i = 0; i < 2; ++i) {
        engine.Service<EventManager>().UpdateScore(100);
        engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
    }
    for (int i = 0; i < 40; ++i) engine.Service<LevelEvents>().PickUpCoin(1);
    Frames(1);
    EXPECT_EQ(tracker.totalScore(), 500);
    EXPECT_EQ(Shown(stats), (std::array<std::string, 6>{"0000500", "4", "43", "1", "1:05", "0000500"}));
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(1), 500);
}

TEST_F(RunStatisticsTest, TheFirstFinishPaysTheMissionRewardOnceAndShowsIt) {
    struct Case {
        float difficulty;  // mission 1 at 0.01
        bool won;
        int reward;
    };
    const Case cases[] = {{0.01f, true, 150}, {0.01f, false, 37}, {0.11f, true, 250}, {0.11f, false, 62}};
    for (const Case& c : cases) {
        engine.Service<PrefsManager>().SetDifficulty(c.difficulty);
        engine.Service<PrefsManager>().SetCoins(40);
        host::Entity& e = scene().CreateEntity("Outro");
        auto& stats = e.Add<RunStatistics>();
        stats.textReward = &scene().CreateEntity("Value", &e).Add<host::Text>();
        struct Tally {
            int paid = 0, told = 0;
            void Paid(int coins) { paid += coins, ++told; }
        } tally;
        engine.Service<LevelEvents>().OnMissionReward.Subscribe<&Tally::Paid>(&tally);
        engine.Service<LevelEvents>().UpdateLevelState(LevelStates::start);
        Frames(1);
        engine.Service<LevelEvents>().FinishLevel(c.won);
        engine.Service<LevelEvents>().FinishLevel(!c.won);  // a second finish pays nothing more
        EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 40 + c.reward) << c.difficulty << " " << c.won;
        EXPECT_EQ(stats.textReward->text, "+" + std::to_string(c.reward));
        engine.Service<LevelEvents>().OnMissionReward.Unsubscribe<&Tally::Paid>(&tally);
        EXPECT_EQ(tally.told, 1);
        EXPECT_EQ(tally.paid, c.reward);
        scene().Destroy(e);
        Frames(1);
    }
    EXPECT_EQ(MissionReward::For(true, 0), 150) << "below the first mission counts as the first";
    EXPECT_EQ(MissionReward::For(true, 2147483647), 2147483647) << "saturates";
}

TEST_F(RunStatisticsTest, TimesAndDamagedBestScores) {
    EXPECT_EQ(RunStatistics::FormatTime(0), "0:00");
    EXPECT_EQ(RunStatistics::FormatTime(59.9), "0:59");
    EXPECT_EQ(RunStatistics::FormatTime(600), "10:00");
    EXPECT_EQ(RunStatistics::FormatTime(3725), "1:02:05");
    EXPECT_EQ(RunStatistics::FormatTime(-3), "0:00");
    engine.Service<PrefsManager>().SetBestScore(4, -50);
    EXPECT_EQ(engine.Service<PrefsManager>().BestScore(4), 0);
}

}  // namespace
