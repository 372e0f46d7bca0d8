#include "services/Achievements.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AchievementsTest = testing_support::GameFixture;

std::vector<Achievement> Unshown() {
    std::vector<Achievement> out;
    for (Achievement a{}; Achievements::TakeUnshown(a);) out.push_back(a);
    return out;
}

// Reports go out every time their condition holds, but only a first unlock is news for the
// player: it waits for a toast once, in unlock order, and is taken once.
TEST_F(AchievementsTest, OnlyAFirstUnlockWaitsToBeShownAndOnlyOnce) {
    EXPECT_FALSE(Achievements::IsUnlocked(Achievement::ACH_GATE_DEFEATED));
    Achievements::Report(Achievement::ACH_GATE_DEFEATED);
    Achievements::Report(Achievement::ACH_LEVEL_SURVIVED);
    Achievements::Report(Achievement::ACH_LEVEL_SURVIVED);  // a boss kill announces `end` twice
    Achievements::Report(Achievement::ACH_GATE_DEFEATED);
    EXPECT_EQ(Reported(Achievement::ACH_LEVEL_SURVIVED), 2);
    EXPECT_TRUE(Achievements::IsUnlocked(Achievement::ACH_GATE_DEFEATED));
    EXPECT_EQ(Unshown(), (std::vector{Achievement::ACH_GATE_DEFEATED, Achievement::ACH_LEVEL_SURVIVED}));
    EXPECT_TRUE(Unshown().empty());
    Achievements::Report(Achievement::ACH_GATE_DEFEATED);
    EXPECT_TRUE(Unshown().empty()) << "unlocked before: no news";
}

// Unshown news belongs to the services that made it: binding others (the next run's profile)
// forgets it.
TEST_F(AchievementsTest, NewsNotYetShownGoesWithItsServices) {
    Achievements::Report(Achievement::ACH_GATE_DEFEATED);
    host::MemoryGameServices other;
    Achievements::Bind(&other);
    EXPECT_TRUE(Unshown().empty());
    Achievements::Bind(&services);
}

// Without game services a report is dropped (with a log line) and nothing is news.
TEST_F(AchievementsTest, WithoutServicesNothingUnlocks) {
    Achievements::Bind(nullptr);
    Achievements::Report(Achievement::ACH_BULLET_HELL);
    EXPECT_FALSE(Achievements::IsUnlocked(Achievement::ACH_BULLET_HELL));
    EXPECT_TRUE(Unshown().empty());
}

}  // namespace
