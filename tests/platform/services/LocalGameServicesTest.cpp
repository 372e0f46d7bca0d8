/*
 * Tests the store of unlocked achievements, kept as one file named achievements in a directory. A
 * service loads that file while it is constructed and saves it from within ReportProgress, so a
 * test prepares the directory first and then builds a further service on the same TempDir to see
 * what reached the disk. Time comes from a clock the test can move, and write errors from a file
 * system that fails on request. A LogCapture has to exist before the service whose loading
 * messages it checks.
 */
#include "platform/services/LocalGameServices.hpp"

#include "platform/prefs/RecordFile.hpp"
#include "support/FileBytes.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using host::LocalGameServices;
using host::LogLevel;
using testing_support::FaultyFileSystem;
using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// A clock the test moves by hand; starts at 2024-05-01T12:00:00Z.
struct FakeClock {
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1714564800);
    LocalGameServices::Clock Function() {
        // The lambda holds a pointer to this object, so the clock must outlive each service that
        // was given the function, and moving now is seen by them at once.
        return [this] { return now; };
    }
};

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Copies id and time into pairs so that one comparison checks content and order together. The
// copies also let a caller pass a temporary service.
std::vector<std::pair<std::string, std::string>> Listing(const LocalGameServices& services) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& unlock : services.Unlocked()) out.emplace_back(unlock.id, unlock.time);
    return out;
}

}  // namespace

TEST(LocalGameServices, SignsInAsTheOperatingSystemUserOrTheOverride) {
    TempDir dir;
    LocalGameServices system(dir.path());
    EXPECT_EQ(system.UserName(), "");
    bool ok = false;
    system.Authenticate([&](bool result) { ok = result; });
    // The machine running the test may yield no user name, so the expected outcome is computed:
    // sign-in succeeds exactly when the name is not empty.
    EXPECT_EQ(ok, !LocalGameServices::OperatingSystemUserName().empty());
    EXPECT_EQ(system.UserName(), LocalGameServices::OperatingSystemUserName());

    LocalGameServices named(dir.path(), "Pilot");
    named.Authenticate(nullptr);
    EXPECT_TRUE(named.IsAuthenticated());
    EXPECT_EQ(named.UserName(), "Pilot");
}

TEST(LocalGameServices, FirstUnlocksSurviveARestartWithTheirTimes) {
    TempDir dir;
    FakeClock clock;
    LogCapture log;
    {
        // The inner scope destroys this service before the next one opens the directory, so what
        // the second one lists can only come from the file.
        LocalGameServices services(dir.path(), "", host::PosixFileSystem::Instance(), clock.Function());
        std::vector<bool> results;
        auto record = [&](bool ok) { results.push_back(ok); };
        services.ReportProgress("ACH_KILLS_1000", 100.0, record);
        // Crosses midnight and adds odd seconds: 2024-05-01T12:00:00Z becomes
        // 2024-05-02T13:00:07Z.
        clock.now += std::chrono::hours(25) + std::chrono::seconds(7);
        services.ReportProgress("ACH_DIFFICULTY_10", 99.9, record);  // progress only
        // Progress above 100 unlocks just as 100 does.
        services.ReportProgress("ACH_GATE_DEFEATED", 250.0, record);
        // The id holds a space and a newline, which also separate fields and records in the file.
        // It survives because each field is written with its length in front.
        services.ReportProgress("ACH_ODD \n id", 100.0, record);
        clock.now += std::chrono::hours(1);
        services.ReportProgress("ACH_KILLS_1000", 100.0, record);  // again: keeps the first time
        EXPECT_EQ(results, (std::vector<bool>(5, true)));
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ACH_KILLS_1000", "2024-05-01T12:00:00Z"},
        {"ACH_GATE_DEFEATED", "2024-05-02T13:00:07Z"},
        {"ACH_ODD \n id", "2024-05-02T13:00:07Z"},
    };
    // The clock now stands at 15:00:07 on the second day, so a load that stamped entries with the
    // current time would not match the expected list.
    clock.now += std::chrono::hours(1);
    LocalGameServices reopened(dir.path(), "", host::PosixFileSystem::Instance(), clock.Function());
    EXPECT_EQ(Listing(reopened), expected);
    EXPECT_TRUE(reopened.IsUnlocked("ACH_GATE_DEFEATED"));
    EXPECT_FALSE(reopened.IsUnlocked("ACH_DIFFICULTY_10")) << "progress short of 100 unlocks nothing";
    // Repeating an unlock that was loaded from the file must keep its stored time too. The next
    // line reads the file once more to prove it.
    reopened.ReportProgress("ACH_GATE_DEFEATED", 100.0, nullptr);
    EXPECT_EQ(Listing(LocalGameServices(dir.path())), expected);

    // Every report is in the log, the ignored ones too.
    EXPECT_EQ(log.Count(LogLevel::Info, {"ACH_KILLS_1000", "progress 100"}), 2);
    EXPECT_EQ(log.Count(LogLevel::Info, {"ACH_DIFFICULTY_10", "progress 99.9"}), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, {"ACH_GATE_DEFEATED", "unlocked at 2024-05-02T13:00:07Z"}), 1);
    EXPECT_TRUE(log.Problems().empty());
}

TEST(LocalGameServices, DamagedFileIsReportedKeptAsideAndStartsEmpty) {
    // Builds a well-formed file with a correct checksum, so that a case made with it fails for its
    // content alone. Only records of one or two fields are added; any other size would be dropped
    // without notice.
    auto file = [](std::initializer_list<std::pair<char, std::vector<std::string>>> records) {
        host::RecordFile f("starwake-achievements", 1);
        for (const auto& [tag, fields] : records) {
            if (fields.size() == 1) f.Add(tag, {fields[0]});
            if (fields.size() == 2) f.Add(tag, {fields[0], fields[1]});
        }
        return f.Finish();
    };
    // Laid out as "u 1:A 20:2024-05-01T12:00:00Z" from byte 24: the time's 20 characters fill
    // bytes 33 to 52, a newline follows at 53 and the end line starts at 54. Cutting at 40 leaves
    // 7 of the 20 characters, and replacing byte 36 turns 2024 into 2025, still a valid time, so
    // only the checksum can object. A second record would start at 54 with its id at 56.
    const std::string good = file({{'u', {"A", "2024-05-01T12:00:00Z"}}});
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t byte;
        const char* reason;
    };
    // "starwake-achievements 1\n" is 24 bytes: the first record starts at 24, its fields at 26 and 30.
    const Case cases[] = {
        {"preferences file", "starwake-prefs 1\nend 00000000\n", 0, "not a starwake-achievements file"},
        {"cut short", good.substr(0, 40), 30, "field runs past the end"},
        {"bad checksum", good.substr(0, 36) + "5" + good.substr(37), 54, "checksum mismatch"},
        {"malformed time", file({{'u', {"A", "2024-13-01T12:00:00Z"}}}), 30, "malformed time"},
        {"time without zone", file({{'u', {"A", "2024-05-01T12:00:00"}}}), 30, "malformed time"},
        {"listed twice", file({{'u', {"A", "2024-05-01T12:00:00Z"}}, {'u', {"A", "2024-05-02T12:00:00Z"}}}), 56,
         "achievement listed twice"},
        {"no time", file({{'u', {"A"}}}), 24, "expected an unlock record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The bytes must be in place before the service is constructed, since that is when they
        // are read.
        WriteBytes(dir / "achievements", c.bytes);
        LogCapture log;
        LocalGameServices services(dir.path());
        EXPECT_TRUE(services.Unlocked().empty());
        ASSERT_EQ(log.Problems().size(), 1u);
        const std::string line = log.Problems()[0];
        EXPECT_NE(line.find((dir / "achievements").string() + " is damaged at byte " + std::to_string(c.byte) + ": " +
                            c.reason),
                  std::string::npos)
            << line;
        // The name given to the damaged file goes on after this prefix, so the directory is
        // searched for names that start with it.
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("achievements.damaged-", 0) == 0) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
        // The damaged file has been moved away, so saving works again, and the new file holds this
        // one unlock and nothing from the old one.
        services.ReportProgress("B", 100.0, nullptr);
        EXPECT_EQ(LocalGameServices(dir.path()).Unlocked().size(), 1u);
    }
}

TEST(LocalGameServices, FailedSaveIsReportedAndRetried) {
    TempDir dir;
    FaultyFileSystem files;
    LogCapture log;
    LocalGameServices services(dir.path(), "", files);
    // Set after construction, so loading is not affected and only the save fails.
    files.Fail(FaultyFileSystem::Op::WriteFile, std::errc::no_space_on_device);
    // Starts as the opposite of what is expected, so the check fails if the callback is never
    // called.
    bool result = true;
    services.ReportProgress("ACH_SKULL_DEFEATED", 100.0, [&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(log.Count(LogLevel::Error, {(dir / "achievements").string(), "No space left"}), 1);
    EXPECT_FALSE(fs::exists(dir / "achievements"));
    EXPECT_EQ(services.Unlocked().size(), 1u);  // kept in memory meanwhile

    files.Heal();
    // Progress of 10 unlocks nothing itself, yet the report writes the unlock still waiting from
    // the failed save, and its callback gets the result of that write.
    services.ReportProgress("ACH_LEVEL_SURVIVED", 10.0, [&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    // This service uses the default file system and therefore sees what is really on disk. ASSERT
    // guards the indexing below.
    ASSERT_EQ(LocalGameServices(dir.path()).Unlocked().size(), 1u);
    EXPECT_EQ(LocalGameServices(dir.path()).Unlocked()[0].id, "ACH_SKULL_DEFEATED");
}

namespace {

// 100,000 unlocks (a file that took 25 s to load) load in one pass; a duplicate among them is
// still found, at its place.
TEST(LocalGameServicesLoad, ManyUnlocksLoadAndADuplicateAmongThemIsFound) {
    testing_support::TempDir dir;
    std::vector<host::LocalGameServices::Unlock> unlocks;
    for (int i = 0; i < 100000; ++i) unlocks.push_back({"ACH_" + std::to_string(i), "2026-12-24T03:00:00Z"});
    testing_support::WriteBytes(dir / "achievements", host::LocalGameServices::Encode(unlocks));
    {
        host::LocalGameServices services(dir.path(), "pilot");
        EXPECT_EQ(services.Unlocked().size(), 100000u);
    }
    unlocks.push_back({"ACH_500", "2026-12-24T03:00:00Z"});
    const std::string bytes = host::LocalGameServices::Encode(unlocks);
    std::vector<host::LocalGameServices::Unlock> decoded;
    auto error = host::LocalGameServices::Decode(bytes, decoded);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "achievement listed twice");
    // The offset points at the length prefix of the id field, not at the record's tag: 7 is the
    // length of ACH_500.
    EXPECT_EQ(bytes.substr(error->offset, 10), "7:ACH_500 ");
    // The last record takes 36 bytes, its id field starting at the third. With a 13-byte end line
    // after it, the offset lies 47 bytes before the end.
    EXPECT_GT(error->offset, bytes.size() - 50);  // the second listing, not the first
}

// Player files beyond any size they can have are refused unread and kept aside.
TEST(LocalGameServicesLoad, AnOversizedFileIsRefusedUnreadAndKeptAside) {
    testing_support::TempDir dir;
    testing_support::WriteBytes(dir / "achievements", "");
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(dir / "achievements", host::FileSystem::kMaxReadBytes + 1);  // sparse
    testing_support::LogCapture log;
    host::LocalGameServices services(dir.path(), "pilot");
    EXPECT_TRUE(services.Unlocked().empty());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"achievements file", "larger than 16 MiB", "kept as"}), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "achievements"));
}

}  // namespace
