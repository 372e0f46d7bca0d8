// The shelf keeps each mission's last run and its best-scoring one, replaces a kept best that
// cannot be read, and never keeps more than its cap (the oldest go, never the run just kept).
#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayShelf.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/PosixFileSystem.hpp"
#include "platform/random/Random.hpp"
#include "support/FileBytes.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The smallest replay that still decodes: no ticks and an empty track. The generator states and
// the encoded profile are real ones because Decode refuses a file without them, and both ScoreIn
// and the shelf's comparison of scores need readable files.
Replay Recorded(const std::string& mission, int score) {
    Replay r;
    r.header.gameVersion = ReplayFile::kGameVersion;
    r.header.scene = "Scene - Test";
    r.header.random = r.header.visualRandom = host::Random().State();
    r.header.profile = host::FilePrefsStore::Encode({});
    r.header.start.screen = {1280, 720};
    r.track = InputTrackWriter(r.header.start).Bytes();
    r.mission = mission;
    r.score = score;
    return r;
}

int ScoreIn(const std::filesystem::path& file) {
    Replay r;
    if (auto e = ReplayFile::Decode(testing_support::ReadBytes(file), r)) {
        ADD_FAILURE() << file << ": " << e->message;
        // No run here scores -1, so the caller's comparison fails as well.
        return -1;
    }
    return r.score;
}

std::size_t Files(const std::filesystem::path& folder) {
    std::size_t n = 0;
    // The comparison adds 0 or 1. The extension is only the part after the last dot, so a name
    // ending in ".last.replay" counts.
    for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".replay";
    return n;
}

TEST(ReplayShelf, KeepsTheLastAndTheBestRunOfEachMission) {
    testing_support::TempDir dir;
    ReplayShelf shelf(dir.path(), host::PosixFileSystem::Instance());
    // The runs are kept in this order on one shelf: 300 replaces the last run but not the best of
    // 500, 900 replaces both, and an equal score leaves 900 in both places.
    const struct {
        int score;
        int last, best;
    } runs[] = {{500, 500, 500}, {300, 300, 500}, {900, 900, 900}, {900, 900, 900}};
    for (const auto& run : runs) {
        ASSERT_TRUE(shelf.Keep(Recorded("7", run.score)));
        EXPECT_EQ(ScoreIn(shelf.LastOf("mission-7")), run.last);
        EXPECT_EQ(ScoreIn(shelf.BestOf("mission-7")), run.best);
    }
    ASSERT_TRUE(shelf.Keep(Recorded("8", 10)));
    EXPECT_EQ(ScoreIn(shelf.BestOf("mission-8")), 10) << "each mission has its own";
    EXPECT_EQ(ScoreIn(shelf.BestOf("mission-7")), 900);
    // Without a mission the key comes from the scene's name, in lower case and with " - " turned
    // into one hyphen.
    EXPECT_EQ(ReplayShelf::KeyOf(Recorded("", 0)), "scene-test");
}

TEST(ReplayShelf, ADamagedBestIsReplacedAfterAWarning) {
    testing_support::TempDir dir;
    ReplayShelf shelf(dir.path(), host::PosixFileSystem::Instance());
    // Nothing has been kept yet, so the folder is made here for the damaged file to go in.
    std::filesystem::create_directories(shelf.folder());
    testing_support::WriteBytes(shelf.BestOf("mission-3"), "starwake-replay 1\ngarbage");
    testing_support::LogCapture log;
    // Even a score of 1 wins, as the damaged file has no score to compare with.
    ASSERT_TRUE(shelf.Keep(Recorded("3", 1)));
    EXPECT_EQ(ScoreIn(shelf.BestOf("mission-3")), 1);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {shelf.BestOf("mission-3").string(), "the new run replaces it"}), 1);
}

TEST(ReplayShelf, NeverKeepsMoreThanItsCap) {
    testing_support::TempDir dir;
    ReplayShelf shelf(dir.path(), host::PosixFileSystem::Instance());
    // Each mission has a last and a best file, so this many missions would make twice the cap, and
    // the shelf has to drop files well before the loop ends.
    for (std::size_t i = 0; i < ReplayShelf::kMostFiles; ++i) ASSERT_TRUE(shelf.Keep(Recorded(std::to_string(i + 1), 5)));
    EXPECT_EQ(Files(shelf.folder()), ReplayShelf::kMostFiles);
    ASSERT_TRUE(shelf.Keep(Recorded("999", 5)));
    EXPECT_EQ(Files(shelf.folder()), ReplayShelf::kMostFiles);
    EXPECT_TRUE(std::filesystem::exists(shelf.LastOf("mission-999")));
    EXPECT_TRUE(std::filesystem::exists(shelf.BestOf("mission-999")));
}

}  // namespace
