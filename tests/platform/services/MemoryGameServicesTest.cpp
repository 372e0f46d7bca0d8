/*
 * Checks game services that keep their reports in memory, where a test can read them back in the
 * order they were made. Signing in sets the user name and marks the reports that follow, but
 * reports made before it are accepted as well.
 */
#include "platform/services/MemoryGameServices.hpp"

#include <gtest/gtest.h>

using host::MemoryGameServices;

TEST(MemoryGameServices, RecordsEveryReportInOrder) {
    MemoryGameServices services("Ada");
    std::vector<bool> results;
    services.ReportProgress("ACH_BULLET_HELL", 100.0, [&](bool ok) { results.push_back(ok); });
    bool signedIn = false;
    // Signing in between the first and second report gives the list both states of signedIn.
    services.Authenticate([&](bool ok) { signedIn = ok; });
    services.ReportProgress("ACH_LEVEL_SURVIVED", 100.0, nullptr);
    // Lower progress after an unlock counts as another report but does not take the unlock back.
    services.ReportProgress("ACH_LEVEL_SURVIVED", 40.5, [&](bool ok) { results.push_back(ok); });

    EXPECT_TRUE(signedIn);
    EXPECT_EQ(services.UserName(), "Ada");
    ASSERT_EQ(services.Reports().size(), 3u);
    EXPECT_EQ(services.Reports()[0].id, "ACH_BULLET_HELL");
    EXPECT_FALSE(services.Reports()[0].signedIn);
    EXPECT_EQ(services.Reports()[2].progress, 40.5);
    EXPECT_TRUE(services.Reports()[2].signedIn);
    EXPECT_EQ(services.CountOf("ACH_LEVEL_SURVIVED"), 2);
    EXPECT_TRUE(services.IsUnlocked("ACH_LEVEL_SURVIVED"));
    EXPECT_FALSE(services.IsUnlocked("ACH_KILLS_1000"));
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST(MemoryGameServices, SignInCanBeMadeToFail) {
    MemoryGameServices services("Ada", false);
    bool result = true;
    services.Authenticate([&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(services.IsAuthenticated());
    EXPECT_EQ(services.UserName(), "");
    services.ReportProgress("ACH_GATE_DEFEATED", 100.0, nullptr);
    EXPECT_EQ(services.CountOf("ACH_GATE_DEFEATED"), 1);  // reports are kept while signed out
}
