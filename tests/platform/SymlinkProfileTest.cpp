// A profile that is a symbolic link (kept on another disk, or shared between installs) is saved
// where the link points: the link stays, the target gets the new contents atomically, and the
// profile never splits into a stale target and a new regular file.
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/PosixFileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

bool NoTemporaryFiles(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return false;
    return true;
}

TEST(SymlinkProfile, ASaveGoesToTheLinksTargetAndTheLinkStays) {
    struct Case {
        const char* what;
        bool absolute;
        int hops;  // links in the chain
    };
    for (const Case c : {Case{"relative link", false, 1}, Case{"absolute link", true, 1}, Case{"chain of links", false, 3}}) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "cloud");
        {
            host::FilePrefsStore real(dir / "cloud");
            real.SetInt("Kills", 1);
            ASSERT_TRUE(real.Flush());
        }
        fs::path next = c.absolute ? fs::path(dir / "cloud" / "prefs") : fs::path("../cloud/prefs");
        for (int i = c.hops - 1; i > 0; --i) {
            const std::string hop = "hop" + std::to_string(i);
            fs::create_symlink(next, dir / "cloud" / hop);
            next = "../cloud/" + hop;
        }
        fs::create_symlink(next, dir / "data" / "prefs");
        {
            host::FilePrefsStore store(dir / "data");
            EXPECT_EQ(store.GetInt("Kills"), 1);
            store.SetInt("Kills", 2);
            ASSERT_TRUE(store.Flush());
        }
        EXPECT_TRUE(fs::is_symlink(dir / "data" / "prefs"));
        EXPECT_EQ(host::FilePrefsStore(dir / "cloud").GetInt("Kills"), 2);
        EXPECT_EQ(host::FilePrefsStore(dir / "data").GetInt("Kills"), 2);
        EXPECT_TRUE(NoTemporaryFiles(dir.path()));
    }
}

TEST(SymlinkProfile, ALinkToAFolderThatIsMissingIsRefusedAndLeftAlone) {
    testing_support::TempDir dir;
    fs::create_symlink(dir / "gone" / "prefs", dir / "prefs");
    testing_support::LogCapture log;
    {
        host::FilePrefsStore store(dir.path());
        store.SetInt("Kills", 3);
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(store.IsDirty());  // kept pending, not written anywhere else
    }
    EXPECT_TRUE(fs::is_symlink(dir / "prefs"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_GE(log.Count(host::LogLevel::Error, {"could not save preferences", (dir / "prefs").string()}), 1);
}

// Links in a loop lead nowhere: the profile cannot be read, so the link is kept aside like any
// unreadable profile (nothing it pointed to is touched) and the game starts a new one.
TEST(SymlinkProfile, LinksInALoopAreKeptAsideLikeAnUnreadableProfile) {
    testing_support::TempDir dir;
    fs::create_symlink("b", dir / "prefs");
    fs::create_symlink("prefs", dir / "b");
    fs::path target;
    EXPECT_EQ(host::PosixFileSystem::Instance().Resolve(dir / "prefs", target), std::errc::too_many_symbolic_link_levels);
    testing_support::LogCapture log;
    host::FilePrefsStore store(dir.path());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"preferences file", "cannot be read", "kept as"}), 1);
    store.SetInt("Kills", 3);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(fs::is_symlink(dir / "b"));
    EXPECT_EQ(host::FilePrefsStore(dir.path()).GetInt("Kills"), 3);
}

}  // namespace
