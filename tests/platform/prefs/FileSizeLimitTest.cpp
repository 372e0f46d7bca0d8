// A file-size limit (`ulimit -f`) makes a save fail like a full disk instead of killing the game
// with SIGXFSZ: the old profile stays, one line says why, and the game goes on.
#include "platform/prefs/FilePrefsStore.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

TEST(FileSizeLimit, ASaveBeyondTheLimitFailsAndTheOldProfileStays) {
    testing_support::TempDir dir;
    {
        host::FilePrefsStore store(dir.path());
        store.SetInt("Kills", 7);
        ASSERT_TRUE(store.Flush());
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit codes: 0 the save failed with one log line and the game went on; 1 it did not fail;
        // 2 it failed with another number of log lines.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        host::FilePrefsStore store(dir.path());
        store.SetString("Armor", std::string(4096, 'x'));
        testing_support::LogCapture log;
        const bool saved = store.Flush();
        const bool savedAgain = store.Flush();
        ::_exit(saved || savedAgain ? 1 : log.Problems().size() == 1 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    host::FilePrefsStore after(dir.path());
    EXPECT_EQ(after.GetInt("Kills"), 7);
    EXPECT_FALSE(after.HasKey("Armor"));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.tmp"));
}

}  // namespace
