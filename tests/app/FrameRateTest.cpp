// The same seed plays the same game at every display rate: a seeded run with the autopilot,
// from the splash through the menu's launch into the level, prints the same timeline event for
// event at 30 to 240 Hz, with jittered frames and at 60 % game speed.
// STARWAKE_FRAME_RATE_SECONDS sets its length (90 s of game time by default; the long variant
// plays 600).
#include "app/CommandLine.hpp"
#include "support/GameRun.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Seconds() {
    const char* s = std::getenv("STARWAKE_FRAME_RATE_SECONDS");
    return s && *s ? s : "90";
}

std::string Timeline(const std::vector<std::string>& display) {
    testing_support::TempDir dir;
    std::vector<std::string> args = {"--headless", "--autopilot", "--seed", "1", "--difficulty", "0.5",
                                     "--seconds", Seconds(), "--data-dir", dir.path().string()};
    args.insert(args.end(), display.begin(), display.end());
    const CommandLine cl = CommandLine::Parse(args);
    EXPECT_EQ(cl.error, "");
    int exitCode = -1;
    std::string text = testing_support::RunGame(cl, &exitCode);
    EXPECT_EQ(exitCode, 0);
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FrameRate, ASeededRunPrintsTheSameTimelineAtEveryDisplayRateAndReachesTheLevel) {
    const std::vector<std::string> reference = Lines(Timeline({}));
    ASSERT_GT(reference.size(), 50u);
    const struct {
        const char* name;
        std::vector<std::string> display;
    } rates[] = {
        {"30 Hz", {"--frame-rate", "30"}},           {"60 Hz", {"--frame-rate", "60"}},
        {"90 Hz", {"--frame-rate", "90"}},           {"120 Hz", {"--frame-rate", "120"}},
        {"144 Hz", {"--frame-rate", "144"}},         {"240 Hz", {"--frame-rate", "240"}},
        {"jittered 60 Hz", {"--frame-rate", "60", "--frame-jitter"}},
        {"jittered 24 Hz", {"--frame-rate", "24", "--frame-jitter"}},
    };
    for (const auto& rate : rates) {
        const std::vector<std::string> lines = Lines(Timeline(rate.display));
        bool launched = false, level = false;
        for (const std::string& l : lines) {
            launched |= l.find("the ship launches from the hangar") != std::string::npos;
            level |= launched && l.find("scene \"Scene - Test\"") != std::string::npos;
        }
        EXPECT_TRUE(level) << rate.name << ": the launch reaches the level";
        std::size_t i = 0;
        while (i < lines.size() && i < reference.size() && lines[i] == reference[i]) ++i;
        EXPECT_EQ(lines.size(), reference.size()) << rate.name;
        if (i < lines.size() || i < reference.size())
            ADD_FAILURE() << rate.name << " parts from 60 Hz at event " << i + 1 << ":\n  60 Hz: "
                          << (i < reference.size() ? reference[i] : "(end)")
                          << "\n  " << rate.name << ": " << (i < lines.size() ? lines[i] : "(end)");
    }
}

// A slower game speed stretches real time only: every tick is the same game, so the timeline in
// game time is the one of full speed, but for the outro's mark of a slowed run.
TEST(FrameRate, ASeededRunAtSixtyPercentGameSpeedIsTheSameGameInGameTime) {
    const std::vector<std::string> reference = Lines(Timeline({}));
    std::vector<std::string> slow = Lines(Timeline({"--set", "GameSpeed=60"}));
    const std::string mark = " | \"Game speed 60%\"";
    for (std::string& line : slow)
        if (const auto at = line.find(mark); at != std::string::npos) line.erase(at, mark.size());
    ASSERT_GT(reference.size(), 50u);
    EXPECT_EQ(slow, reference);
}

}  // namespace
