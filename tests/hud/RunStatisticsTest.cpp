// The outro's figures: the run tallied from the hub events, written into the panel at the
// finish, and the mission's best score kept in the profile.
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "hud/RunStatistics.hpp"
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
        LevelEvents::UpdateLevelState(LevelStates::start);
        Frames(1);
        LevelEvents::UpdateLevelState(LevelStates::waves);
        EventManager::UpdateScore(points);
        EventManager::ObjectDestroyed(&wreck, true);
        EventManager::ObjectDestroyed(&wreck, true);
        EventManager::ObjectDestroyed(&wreck, false);
        for (int i = 0; i < 3; ++i) LevelEvents::PickUpCoin(1);
        RunFor(65);
        PrefsManager::SetDifficulty(0.02f);  // the level manager moves on before the panel fills
        LevelEvents::FinishLevel(true);
        RunFor(1);
        LevelEvents::FinishLevel(false);  // the ship lost after the boss: the time stays
        return stats;
    }
    static std::array<std::string, 6> Shown(const RunStatistics& s) {
        return {s.textScore->text, s.textKills->text, s.textCoins->text,
                s.textEscaped->text, s.textTime->text, s.textBest->text};
    }
};

TEST_F(RunStatisticsTest, TheRunsFiguresAndTheMissionsBestScoreKeptInTheProfile) {
    PrefsManager::SetDifficulty(0.01f);
    RunStatistics& first = Run(1200);
    EXPECT_EQ(Shown(first), (std::array<std::string, 6>{"0001200", "2", "3", "1", "1:05", "0001200"}));
    EXPECT_EQ(PrefsManager::BestScore(1), 1200);
    EXPECT_EQ(PrefsManager::BestScore(2), 0) << "the mission played, not the next one";

    scene().Destroy(first.entity());
    PrefsManager::SetDifficulty(0.01f);
    RunStatistics& second = Run(700);
    EXPECT_EQ(second.textScore->text, "0000700");
    EXPECT_EQ(second.textBest->text, "0001200") << "a lower score leaves the best as it was";
    EXPECT_EQ(PrefsManager::BestScore(1), 1200);
}

TEST_F(RunStatisticsTest, TimesAndDamagedBestScores) {
    EXPECT_EQ(RunStatistics::FormatTime(0), "0:00");
    EXPECT_EQ(RunStatistics::FormatTime(59.9), "0:59");
    EXPECT_EQ(RunStatistics::FormatTime(600), "10:00");
    EXPECT_EQ(RunStatistics::FormatTime(3725), "1:02:05");
    EXPECT_EQ(RunStatistics::FormatTime(-3), "0:00");
    PrefsManager::SetBestScore(4, -50);
    EXPECT_EQ(PrefsManager::BestScore(4), 0);
}

}  // namespace
