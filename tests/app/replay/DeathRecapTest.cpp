// The death recap of a recorded run: it draws from five seconds of game time before the fatal
// hit (or the start) to the fatal tick itself, and names the cause the run's death line names.
// Playing a replay back, whole or as a recap, leaves the player's files as they were; a replay
// that is missing, damaged or holds no death is refused with the file named.
#include "app/CommandLine.hpp"
#include "app/replay/ReplayViewer.hpp"
#include "support/FileBytes.hpp"
#include "support/GameRun.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string Play(std::vector<std::string> args, int expectedExit = 0) { return testing_support::PlayGame(args, expectedExit); }

TEST(DeathRecap, StartsFiveSecondsBeforeTheFatalTickOrAtTheStart) {
    const struct {
        std::int64_t fatal, start;
    } cases[] = {{1, 0}, {300, 0}, {301, 1}, {6516, 6216}};
    for (const auto& c : cases) EXPECT_EQ(ReplayViewer::RecapStart(c.fatal), c.start) << c.fatal;
}

TEST(DeathRecap, ASeededDeathIsRecappedFromFiveSecondsBeforeToItsFatalTickNamedAsItsDeathLineAndChangesNoFile) {
    testing_support::TempDir dir;
    // At full difficulty the autopilot loses its ship after some 30 s.
    const std::string run = Play({"--headless", "--autopilot", "--runs", "1", "--seed", "6", "--difficulty", "1",
                                  "--seconds", "120", "--data-dir", dir.path().string()});
    std::smatch death;
    ASSERT_TRUE(std::regex_search(run, death, std::regex("lost after [0-9.]+ s, killed by ([^;]+);"))) << run;
    const std::filesystem::path replay = dir / "replays" / "mission-100.best.replay";
    ASSERT_TRUE(std::filesystem::exists(replay));
    const std::map<std::string, std::string> before = testing_support::FolderBytes(dir.path());

    const std::string recap = Play({"--headless", "--recap", replay.string(), "--data-dir", dir.path().string()});
    std::smatch from, held;
    ASSERT_TRUE(std::regex_search(recap, from, std::regex("recap draws from tick ([0-9]+) to the fatal hit in tick ([0-9]+)")))
        << recap;
    ASSERT_TRUE(std::regex_search(recap, held, std::regex("recap holds on the fatal hit in tick ([0-9]+): ([^\n]+)")))
        << recap;
    const std::int64_t fatal = std::stoll(from[2]);
    EXPECT_EQ(std::stoll(from[1]), fatal - 300) << "five seconds of 60 ticks before";
    EXPECT_EQ(std::stoll(held[1]), fatal) << "the slow motion stops on the fatal tick itself";
    EXPECT_EQ(held[2].str(), death[1].str()) << "the recap names what the death line names";
    EXPECT_EQ(recap.find("departs"), std::string::npos) << recap;

    // The whole run watched too: the files stay byte for byte.
    const std::string whole = Play({"--headless", "--replay", replay.string(), "--data-dir", dir.path().string()});
    EXPECT_NE(whole.find("replay played the same game"), std::string::npos);
    EXPECT_EQ(testing_support::FolderBytes(dir.path()), before);
}

TEST(DeathRecap, AMissingDamagedOrDeathlessReplayIsRefusedWithItsPathAndNothingIsPlayed) {
    testing_support::TempDir dir;
    Play({"--headless", "--level", "--seconds", "3", "--data-dir", dir.path().string()});
    std::filesystem::path lived;
    for (const auto& e : std::filesystem::directory_iterator(dir / "replays")) lived = e.path();
    ASSERT_FALSE(lived.empty()) << "a replay kept";
    std::string bytes = testing_support::ReadBytes(lived);
    bytes[bytes.size() / 2] ^= 0x20;
    const std::filesystem::path damaged = dir / "damaged.replay";
    testing_support::WriteBytes(damaged, bytes);
    const struct {
        std::filesystem::path file;
        const char* says;
    } cases[] = {{dir / "missing.replay", "cannot be read"}, {damaged, "at byte"}, {lived, "has no death to recap"}};
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        const std::string text = Play({"--headless", "--recap", c.file.string()}, 2);
        EXPECT_EQ(log.Count(host::LogLevel::Error, {c.file.string(), c.says}), 1) << c.file << testing::PrintToString(log.Problems());
        EXPECT_EQ(text.find("recap draws"), std::string::npos);
    }
}

}  // namespace
