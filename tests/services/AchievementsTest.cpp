#include "services/Achievements.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using AchievementsTest = testing_support::GameFixture;

std::vector<Achievement> Unshown(Achievements& achievements) {
    std::vector<Achievement> out;
    for (Achievement a{}; achievements.TakeUnshown(a);) out.push_back(a);
    return out;
}

// Reports go out every time their condition holds, but only a first unlock is news for the
// player: it waits for a toast once, in unlock order, and is taken once.
TEST_F(AchievementsTest, OnlyAFirstUnlockWaitsToBeShownAndOnlyOnce) {
    EXPECT_FALSE(engine.Service<Achievements>().IsUnlocked(Achievement::ACH_GATE_DEFEATED));
    engine.Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);
    engine.Service<Achievements>().Report(Achievement::ACH_LEVEL_SURVIVED);
    engine.Service<Achievements>().Report(Achievement::ACH_LEVEL_SURVIVED);  // a boss kill announces `end` twice
    engine.Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);
    EXPECT_EQ(Reported(Achievement::ACH_LEVEL_SURVIVED), 2);
    EXPECT_TRUE(engine.Service<Achievements>().IsUnlocked(Achievement::ACH_GATE_DEFEATED));
    EXPECT_EQ(Unshown(engine.Service<Achievements>()), (std::vector{Achievement::ACH_GATE_DEFEATED, Achievement::ACH_LEVEL_SURVIVED}));
    EXPECT_TRUE(Unshown(engine.Service<Achievements>()).empty());
    engine.Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);
    EXPECT_TRUE(Unshown(engine.Service<Achievements>()).empty()) << "unlocked before: no news";
}

// Unshown news belongs to the services that made it: binding others (the next run's profile)
// forgets it.
TEST_F(AchievementsTest, NewsNotYetShownGoesWithItsServices) {
    engine.Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);
    host::MemoryGameServices other;
    engine.Service<Achievements>().Bind(&other);
    EXPECT_TRUE(Unshown(engine.Service<Achievements>()).empty());
    engine.Service<Achievements>().Bind(&services);
}

// Without game services a report is dropped (with a log line) and nothing is news.
TEST_F(AchievementsTest, WithoutServicesNothingUnlocks) {
    engine.Service<Achievements>().Bind(nullptr);
    engine.Service<Achievements>().Report(Achievement::ACH_BULLET_HELL);
    EXPECT_FALSE(engine.Service<Achievements>().IsUnlocked(Achievement::ACH_BULLET_HELL));
    EXPECT_TRUE(Unshown(engine.Service<Achievements>()).empty());
}

}  // namespace
