// A seeded autopilot run, recorded through the real input path, plays back headless as the same
// game: the same timeline from the run's scene on and the same final state hash, whatever
// display rate either was played at, and at any game speed. One input changed makes the playback depart at the second
// that holds it; a hostile or foreign file is refused and nothing is played.
#include "app/CommandLine.hpp"
#include "app/replay/InputTrack.hpp"
#include "app/replay/ReplayFile.hpp"
#include "support/FileBytes.hpp"
#include "support/GameRun.hpp"
#include "support/LogCapture.hpp"
#include "support/ScopedEnv.hpp"
#include "support/TempDir.hpp"
#include "support/XvfbDisplay.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Play(std::vector<std::string> args, int expectedExit = 0) { return testing_support::PlayGame(args, expectedExit); }

/// The recorded session: a seeded autopilot from the splash through the menu into the level.
std::string Record(const testing_support::TempDir& dir, std::vector<std::string> display = {}) {
    std::vector<std::string> args = {"--headless", "--autopilot", "--seed", "3", "--difficulty", "0.5",
                                     "--seconds", "45", "--data-dir", dir.path().string()};
    args.insert(args.end(), display.begin(), display.end());
    return Play(args);
}

std::filesystem::path LastReplay(const testing_support::TempDir& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir / "replays"))
        if (e.path().string().ends_with(".last.replay")) return e.path();
    ADD_FAILURE() << "no replay kept in " << dir.path();
    return {};
}

/// The timeline's own lines (stamped with game time) from the run's scene on, without the
/// session's end and the playback's verdict.
std::vector<std::string> RunLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inRun = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[ ", 0) != 0) continue;  // the log's [info] and [warning] lines
        inRun |= line.find("scene \"Scene - Test\"") != std::string::npos;
        if (!inRun || line.ends_with("] run over") || line.find("] replay ") != std::string::npos) continue;
        lines.push_back(line);
    }
    return lines;
}

void ExpectSameRun(const std::string& recorded, const std::string& played, const char* what, std::size_t atLeast = 100) {
    EXPECT_NE(played.find("replay played the same game"), std::string::npos) << what;
    const std::vector<std::string> a = RunLines(recorded), b = RunLines(played);
    ASSERT_GT(a.size(), atLeast) << what;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    EXPECT_EQ(i, a.size()) << what << ": parts at line " << i + 1 << ":\n  recorded: " << (i < a.size() ? a[i] : "(end)")
                           << "\n  played:   " << (i < b.size() ? b[i] : "(end)");
    EXPECT_EQ(a.size(), b.size()) << what;
}

TEST(ReplayPlayback, ARecordedRunPlaysBackHeadlessAsTheSameGameAtAnyDisplayRate) {
    const struct {
        const char* name;
        std::vector<std::string> recordedAt, playedAt;
    } cases[] = {
        {"60 Hz, played at 60 Hz", {}, {}},
        {"jittered 30 Hz, played at 60 Hz", {"--frame-rate", "30", "--frame-jitter"}, {}},
        {"144 Hz, played at jittered 24 Hz", {"--frame-rate", "144"}, {"--frame-rate", "24", "--frame-jitter"}},
        // The profile's options travel with the replay: a slower game, the finger further ahead.
        {"60 % game speed, large finger lead", {"--set", "GameSpeed=60,FingerLead=2"}, {}},
    };
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        const std::string recorded = Record(dir, c.recordedAt);
        std::vector<std::string> args = {"--headless", "--replay", LastReplay(dir).string()};
        args.insert(args.end(), c.playedAt.begin(), c.playedAt.end());
        ExpectSameRun(recorded, Play(args), c.name);
    }
}

// In a window the frames come as fast as the machine draws them (--unpaced): the ticks do not.
TEST(ReplayPlayback, ARunRecordedInAWindowPlaysBackTheSameHeadless) {
    testing_support::XvfbDisplay display(1280, 720);
    ASSERT_TRUE(display.running()) << display.error();
    testing_support::TempDir dir;
    std::string recorded;
    {
        testing_support::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
        recorded = Play({"--autopilot", "--level", "--seconds", "8", "--unpaced", "--watch-screen", "--data-dir",
                         dir.path().string()});
    }
    ASSERT_EQ(recorded.find("running headless"), std::string::npos) << "the run had its window";
    ExpectSameRun(recorded, Play({"--headless", "--replay", LastReplay(dir).string()}), "window", 10);
}

TEST(ReplayPlayback, OneChangedInputDepartsAtTheSecondThatHoldsIt) {
    testing_support::TempDir dir;
    Record(dir);
    const std::filesystem::path file = LastReplay(dir);
    Replay replay;
    ASSERT_FALSE(ReplayFile::Decode(testing_support::ReadBytes(file), replay));
    // Tick 1000 is in the 17th second (ticks 961 to 1020): the finger there is moved aside.
    constexpr std::int64_t kChanged = 1000;
    ASSERT_GT(replay.ticks, 1200);
    InputTrackReader reader(replay.track, replay.header.start);
    InputTrackWriter writer(replay.header.start);
    ReplayTick tick;
    for (std::int64_t i = 1; reader.Next(tick); ++i) {
        if (i == kChanged) {
            ASSERT_TRUE(tick.input.held) << "the autopilot's finger is down in flight";
            tick.input.position.x += 150;
        }
        writer.Add(tick);
    }
    replay.track = writer.Bytes();
    const std::filesystem::path changed = dir / "changed.replay";
    testing_support::WriteBytes(changed, ReplayFile::Encode(replay));
    const std::string played = Play({"--headless", "--replay", changed.string()}, 1);
    EXPECT_NE(played.find("replay departs from the recording between tick 961 and tick 1020"), std::string::npos)
        << played.substr(played.size() > 3000 ? played.size() - 3000 : 0);
    EXPECT_NE(played.find("replay departed"), std::string::npos);
}

TEST(ReplayPlayback, DamagedOrForeignFilesAreRefusedAndNothingPlays) {
    testing_support::TempDir dir;
    Record(dir);
    const std::string good = testing_support::ReadBytes(LastReplay(dir));
    Replay replay;
    ASSERT_FALSE(ReplayFile::Decode(good, replay));
    replay.header.contentHash ^= 1;
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "at byte"},
        {"a byte changed", good.substr(0, 400) + "#" + good.substr(401), "checksum mismatch"},
        {"other content", ReplayFile::Encode(replay), "is refused: it was recorded with other patterns or templates"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = dir / "bad.replay";
        testing_support::WriteBytes(file, c.bytes);
        testing_support::LogCapture log;
        const std::string played = Play({"--headless", "--replay", file.string()}, 2);
        EXPECT_EQ(played, "") << c.name;
        EXPECT_EQ(log.Count(host::LogLevel::Error, {file.string(), c.says}), 1) << c.name;
    }
}

}  // namespace
