// Without a display the game says so and the autopilot plays headless.
#include "app/Game.hpp"
#include "support/GameRun.hpp"
#include "support/ScopedEnv.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(Display, WithOnlyADummyVideoDriverTheGameSaysSoAndTheAutopilotPlaysHeadless) {
    // Set before RunGame, so the game finds the dummy driver when it looks for a display.
    testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    testing_support::TempDir dir;
    // Neither --headless nor --autopilot is passed, so both must come from the game's own
    // fallback.
    CommandLine cl = CommandLine::Parse({"--level", "--seconds", "3", "--data-dir", dir.path().string(), "--language", "English"});
    int exitCode = -1;
    const std::string timeline = testing_support::RunGame(cl, &exitCode);
    ASSERT_EQ(exitCode, 0);
    EXPECT_NE(timeline.find("no display (the video driver is \"dummy\"): running headless with the autopilot"),
              std::string::npos)
        << timeline;
    // The autopilot answered the control prompt.
    EXPECT_NE(timeline.find("level state: start"), std::string::npos) << timeline;
    // With --seconds 3 the run ends at 3.00 s of game time, which shows the fallback still honours
    // the requested length.
    EXPECT_NE(timeline.find("[    3.00 s] run over"), std::string::npos) << timeline;
}

}  // namespace
