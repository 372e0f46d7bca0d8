// Two engines in one process share no game state: two seeded headless games played at once, one
// frame of each in turn, each tell exactly the timeline they tell when played alone. The two runs
// differ in seed and difficulty, so a hub, profile, generator or table that leaked from one
// engine into the other would change a line.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "support/GameRun.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Run {
    const char* seed;
    const char* difficulty;
};
constexpr Run kA{"1", "0.01"};
constexpr Run kB{"7", "0.5"};

CommandLine Line(const Run& run, const testing_support::TempDir& dir) {
    return CommandLine::Parse({"--headless", "--autopilot", "--seconds", "150", "--seed", run.seed, "--difficulty",
                               run.difficulty, "--data-dir", dir.path().string()});
}

// Unlocks carry the wall-clock time they happened at.
std::string WithoutDates(const std::string& text) {
    static const std::regex date("unlocked at [0-9T:-]+Z");
    return std::regex_replace(text, date, "unlocked at <date>");
}

std::string Solo(const Run& run) {
    testing_support::TempDir dir;
    return WithoutDates(testing_support::RunGame(Line(run, dir)));
}

/// The first line where the two texts part, for a short failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int line = 1;; ++line) {
        const bool moreE = static_cast<bool>(std::getline(e, le));
        const bool moreA = static_cast<bool>(std::getline(a, la));
        if (!moreE && !moreA) return "none";
        if (le != la || moreE != moreA)
            return "line " + std::to_string(line) + ":\n  alone:    " + (moreE ? le : "<end>") +
                   "\n  together: " + (moreA ? la : "<end>");
    }
}

class TwoEngines : public testing::Test {
protected:
    static void SetUpTestSuite() {
        soloA = Solo(kA);
        soloB = Solo(kB);
    }
    void Expect(const std::string& a, const std::string& b) const {
        ASSERT_NE(soloA, soloB) << "the two runs must differ for the test to see a leak";
        EXPECT_EQ(a, soloA) << "run A parts at " << FirstDifference(soloA, a);
        EXPECT_EQ(b, soloB) << "run B parts at " << FirstDifference(soloB, b);
    }
    static inline std::string soloA, soloB;
};

TEST_F(TwoEngines, FramesInTurnOnOneThreadTellTheSoloTimelines) {
    testing_support::TempDir dirA, dirB;
    std::FILE* outA = std::tmpfile();
    std::FILE* outB = std::tmpfile();
    ASSERT_TRUE(outA && outB);
    int framesA = 0, framesB = 0;
    // A's loop is handed over while its engine is up; B is built inside it and its driver runs
    // one frame of A, then one of B, until both are over.
    Game::Run(Line(kA, dirA), outA, [&](host::FrameLoop& a) {
        bool aOn = true;
        Game::Run(Line(kB, dirB), outB, [&](host::FrameLoop& b) {
            bool bOn = true;
            while (aOn || bOn) {
                if (aOn && (aOn = a.RunOneFrame())) ++framesA;
                if (bOn && (bOn = b.RunOneFrame())) ++framesB;
            }
        });
    });
    EXPECT_GT(framesA, 150 * 50);
    EXPECT_GT(framesB, 150 * 50);
    Expect(WithoutDates(testing_support::ReadAndClose(outA)), WithoutDates(testing_support::ReadAndClose(outB)));
}

TEST_F(TwoEngines, TwoThreadsAtOnceTellTheSoloTimelines) {
    std::string a, b;
    std::thread second([&] { b = Solo(kB); });
    a = Solo(kA);
    second.join();
    Expect(a, b);
}

}  // namespace
