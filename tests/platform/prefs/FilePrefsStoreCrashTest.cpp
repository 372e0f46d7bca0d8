// The preferences file survives the two ways a save can be interrupted: the process killed
// mid-save (the page cache keeps what was written), and the machine losing power (only what
// was synced survives). After either, the next start loads a complete profile, old or new.
#include "platform/prefs/FilePrefsStore.hpp"

#include "support/LogCapture.hpp"
#include "support/PowerCutFileSystem.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using host::FilePrefsStore;
using testing_support::LogCapture;
using testing_support::PowerCutFileSystem;
using testing_support::TempDir;

namespace {

constexpr int kTexts = 40;

std::string Text(int generation, int i) {
    // Long enough (about 16 KB a file) that kills and cuts land inside a write.
    return "gen " + std::to_string(generation) + " #" + std::to_string(i) + " <\"=\n" + std::string(400, char('a' + i % 26));
}

void WriteProfile(host::PrefsStore& store, int generation) {
    store.SetInt("generation", generation);
    store.SetFloat("half", static_cast<float>(generation) + 0.5f);
    for (int i = 0; i < kTexts; ++i) store.SetString("text " + std::to_string(i), Text(generation, i));
}

// The generation of the whole profile in `store`, or -1 (with the reason) when it is incomplete
// or mixed; an empty store is generation 0.
int ProfileGeneration(const host::PrefsStore& store, std::string& problem) {
    if (!store.HasKey("generation")) {
        for (int i = 0; i < kTexts; ++i)
            if (store.HasKey("text " + std::to_string(i))) return problem = "texts without a generation", -1;
        return 0;
    }
    const int g = store.GetInt("generation", -1);
    if (store.GetFloat("half") != static_cast<float>(g) + 0.5f) return problem = "half of another generation", -1;
    for (int i = 0; i < kTexts; ++i)
        if (store.GetString("text " + std::to_string(i)) != Text(g, i))
            return problem = "text " + std::to_string(i) + " of another generation", -1;
    return g;
}

int Iterations(int fallback) {
    const char* text = std::getenv("STARWAKE_CRASH_ITERATIONS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// Starts a child that loads the store and then saves ever newer generations until killed; it
// writes one byte to `ready` once its first save is about to begin.
pid_t StartSaver(const std::filesystem::path& folder, int ready) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    host::Log::SetSink([](host::LogLevel, std::string_view) {});
    FilePrefsStore store(folder);
    std::string problem;
    int generation = ProfileGeneration(store, problem);
    if (generation < 0) ::_exit(2);
    const char byte = 1;
    if (::write(ready, &byte, 1) != 1) ::_exit(3);
    for (;;) {
        WriteProfile(store, ++generation);
        if (!store.Flush()) ::_exit(4);
    }
}

}  // namespace

TEST(FilePrefsStoreCrash, KilledWhileSavingLeavesTheOldOrTheNewProfile) {
    TempDir dir;
    // Kill times are spread over a few saves, measured here.
    auto start = std::chrono::steady_clock::now();
    {
        FilePrefsStore store(dir.path());
        for (int g = 1; g <= 20; ++g) {
            WriteProfile(store, g);
            ASSERT_TRUE(store.Flush());
        }
    }
    const auto save = (std::chrono::steady_clock::now() - start) / 20;
    const auto spread = std::chrono::duration_cast<std::chrono::microseconds>(save * 3).count() + 1;

    std::mt19937 random(20240501);
    std::uniform_int_distribution<long> delay(0, spread);
    const int iterations = Iterations(500);
    int oldKept = 0, newSaved = 0;
    LogCapture log;
    int before = 20;
    std::string problem;
    for (int i = 0; i < iterations; ++i) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = StartSaver(dir.path(), pipe[1]);
        ASSERT_GT(child, 0);
        ::close(pipe[1]);
        char byte = 0;
        const bool started = ::read(pipe[0], &byte, 1) == 1;
        ::close(pipe[0]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;

        FilePrefsStore store(dir.path());
        const int after = ProfileGeneration(store, problem);
        ASSERT_GE(after, before) << "iteration " << i << ": " << problem;
        ASSERT_TRUE(log.Problems().empty()) << log.Problems()[0];
        (after == before ? oldKept : newSaved)++;
        before = after;
    }
    EXPECT_GT(oldKept, 0);
    EXPECT_GT(newSaved, 0);
    std::printf("%d kills: %d left the old profile, %d a newer one (one save about %lld us)\n", iterations, oldKept,
                newSaved, static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(save).count()));
}

TEST(FilePrefsStoreCrash, PowerCutAtEveryStepOfASaveLeavesTheOldOrTheNewProfile) {
    const std::filesystem::path folder = "/data";
    const PowerCutFileSystem::Cut cuts[] = {
        {false, false}, {false, true}, {true, false}, {true, true},
    };
    // Operations of one save, counted on an undisturbed disk.
    int saveOperations;
    {
        PowerCutFileSystem disk;
        FilePrefsStore store(folder, disk);
        const int before = disk.Operations();
        WriteProfile(store, 1);
        ASSERT_TRUE(store.Flush());
        saveOperations = disk.Operations() - before;
    }
    ASSERT_GT(saveOperations, 0);

    for (const PowerCutFileSystem::Cut& cut : cuts) {
        int oldKept = 0, newSaved = 0;
        for (int step = 0; step <= saveOperations; ++step) {
            SCOPED_TRACE("names survive " + std::to_string(cut.unsyncedNamesSurvive) + ", data torn " +
                         std::to_string(cut.unsyncedDataTorn) + ", cut at step " + std::to_string(step));
            PowerCutFileSystem disk;
            {
                FilePrefsStore store(folder, disk);
                WriteProfile(store, 1);
                ASSERT_TRUE(store.Flush());
            }
            bool saved;
            {
                LogCapture quiet;  // the failed save and the destructor's retry meet a dead disk
                FilePrefsStore store(folder, disk);
                disk.CutPowerAt(disk.Operations() + step, cut);
                WriteProfile(store, 2);
                saved = store.Flush();
            }
            disk.Restart();
            LogCapture log;
            FilePrefsStore store(folder, disk);
            std::string problem;
            const int generation = ProfileGeneration(store, problem);
            ASSERT_TRUE(generation == 1 || generation == 2) << problem;
            if (saved) {
                EXPECT_EQ(generation, 2);
            }
            EXPECT_TRUE(log.Problems().empty());
            (generation == 1 ? oldKept : newSaved)++;
        }
        EXPECT_GT(oldKept, 0);
        EXPECT_GT(newSaved, 0);
    }
}
