// The real save path, checked at the system-call boundary: this test program puts its own fsync,
// fdatasync and rename in front of the C library's, records which file or folder each sync is for
// and in what order the calls come, and hands every call on. A save must sync the temporary file
// before it renames it over the profile, and sync the folder after the rename; the power-cut
// tests cannot see this, since they run on a simulated file system.
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* recording = nullptr;  // the calls seen while a test records

std::string PathOf(int fd) {
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    return n < 0 ? std::string("?") : std::string(path, static_cast<std::size_t>(n));
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
    if (recording) recording->push_back("sync " + PathOf(fd));
    static const auto real = Next<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    if (recording) recording->push_back("sync " + PathOf(fd));
    static const auto real = Next<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (recording) recording->push_back(std::string("rename ") + from + " " + to);
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

namespace {

class PosixSyncTest : public ::testing::Test {
protected:
    PosixSyncTest() { recording = &calls; }
    ~PosixSyncTest() override { recording = nullptr; }

    /// Where `call` stands among the calls recorded; -1 when it is not there.
    int IndexOf(const std::string& call) const {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == call) return static_cast<int>(i);
        return -1;
    }
    void ExpectSyncedAroundTheRename(const std::filesystem::path& file) {
        const std::filesystem::path folder = std::filesystem::canonical(file.parent_path());
        const std::string real = (folder / file.filename()).string();
        const int syncTemp = IndexOf("sync " + real + ".tmp");
        const int rename = IndexOf("rename " + file.string() + ".tmp " + file.string());
        const int syncFolder = IndexOf("sync " + folder.string());
        EXPECT_GE(syncTemp, 0) << "the temporary file is never synced: " << testing::PrintToString(calls);
        EXPECT_GT(rename, syncTemp) << "the rename comes before the file's sync: " << testing::PrintToString(calls);
        EXPECT_GT(syncFolder, rename) << "the folder is not synced after the rename: " << testing::PrintToString(calls);
    }

    testing_support::TempDir dir;
    std::vector<std::string> calls;
};

TEST_F(PosixSyncTest, APreferencesSaveSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    host::FilePrefsStore store(dir.path());
    store.SetInt("Kills", 12);
    calls.clear();
    ASSERT_TRUE(store.Flush());
    ExpectSyncedAroundTheRename(store.Path());
}

TEST_F(PosixSyncTest, AnAchievementsSaveSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    host::LocalGameServices services(dir.path(), "pilot");
    calls.clear();
    services.ReportProgress("ACH_TEST", 100.0, {});
    ExpectSyncedAroundTheRename(services.Path());
}

}  // namespace
