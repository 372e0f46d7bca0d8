/*
 * Checks that preferences saved by a FilePrefsStore come back exactly, and that a bad file or a
 * failing disk never costs the player the data already stored. Most tests work in a real temporary
 * folder: one store sets values and saves them, by Flush or by its destructor, and a second store
 * opened on the same folder shows what reached the disk. Damaged input is written to "prefs" as
 * raw bytes, much of it built with RecordFile so that everything but the intended defect is valid.
 * FaultyFileSystem stands between a store and the disk to count calls or make them fail. A
 * LogCapture has to exist before the step whose messages it checks, which for a load means before
 * the store is constructed.
 */
#include "platform/prefs/FilePrefsStore.hpp"

#include "platform/prefs/RecordFile.hpp"
#include "support/FileBytes.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/Fifo.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

using host::FilePrefsStore;
using host::LogLevel;
using testing_support::FaultyFileSystem;
using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Floats are compared by bit pattern because == would accept -0.0f for 0.0f and would reject a NaN
// that came back unchanged.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

using testing_support::ReadBytes;
using testing_support::WriteBytes;

// Finds the copies set aside, by the prefix of their name: rfind with position 0 can only match at
// the start. The directory is walked in no particular order, so callers must sort or expect a
// single entry.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.damaged-", 0) == 0) found.push_back(entry.path());
    return found;
}

}  // namespace

TEST(FilePrefsStore, HostileKeysAndValuesRoundTripExactly) {
    // The length is given because construction from the bare literal would stop at the first zero
    // byte and leave just "a".
    const std::string nul("a\0b\0", 4);
    // These must stay distinct, since each one also serves as a key. Several imitate the file's
    // own syntax, such as a checksum line or a whole int record, which a reader that searched for
    // line ends instead of trusting field lengths would mistake for structure.
    const std::vector<std::string> texts = {
        "", "<", ">", "<3><10><50><5>", "\"quoted\" 'single'", "a\nb\r\nc", "=", "key=value", nul,
        "Ünïcødé ✓ 🚀", "\xff\xfe not UTF-8", "end 00000000\n", "i 5:Kills 2:42\n", " leading space",
        std::string(70000, 'x'),
    };
    // The value built from 0x7fc01234 is a NaN with payload bits, which a text such as "nan" could
    // not bring back.
    const std::vector<float> floats = {
        0.01f, -0.0f, 0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc01234u), 1.0f / 3.0f,
    };
    const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

    TempDir dir;
    LogCapture log;
    {
        FilePrefsStore store(dir.path());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each text is the key for the next one, and the modulo closes the ring: with 15
            // texts, the last key, 70000 x's, holds texts[0], the empty string.
            store.SetString(texts[i], texts[(i + 1) % texts.size()]);  // hostile bytes as keys and values
        }
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("float " + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("int\n" + std::to_string(i), ints[i]);
        ASSERT_TRUE(store.Flush());
    }
    FilePrefsStore store(dir.path());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(store.HasKey(texts[i])) << i;
        EXPECT_EQ(store.GetString(texts[i], "missing"), texts[(i + 1) % texts.size()]) << i;
    }
    // The fallback 7 is in neither the float nor the int list, so a key lost in the save cannot
    // pass as a stored value.
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(Bits(store.GetFloat("float " + std::to_string(i), 7.0f)), Bits(floats[i])) << i;
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("int\n" + std::to_string(i), 7), ints[i]) << i;
    EXPECT_TRUE(log.Problems().empty());
}

TEST(FilePrefsStore, TypesAreKeptApartAndKeysCanBeDeleted) {
    TempDir dir;
    FilePrefsStore store(dir.path());
    store.SetInt("Kills", 3);
    store.SetFloat("Difficulty", 0.25f);
    store.SetString("Armor", "<3>");
    // A getter of another type than the key holds answers its fallback.
    EXPECT_EQ(store.GetFloat("Kills", -1.5f), -1.5f);
    EXPECT_EQ(store.GetString("Kills", "none"), "none");
    EXPECT_EQ(store.GetInt("Difficulty", 9), 9);
    EXPECT_EQ(store.GetInt("Armor", 9), 9);
    EXPECT_EQ(store.GetInt("Missing", 4), 4);
    // A setter of another type replaces the key.
    store.SetString("Kills", "many");
    EXPECT_EQ(store.GetInt("Kills", -1), -1);
    EXPECT_EQ(store.GetString("Kills"), "many");

    store.DeleteKey("Kills");
    EXPECT_FALSE(store.HasKey("Kills"));
    EXPECT_TRUE(store.HasKey("Armor"));
    // Saved before DeleteAll so that the file really holds "Difficulty"; the reload at the end
    // then proves that the deletion reached the disk and not just memory.
    ASSERT_TRUE(store.Flush());
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Armor"));
    EXPECT_FALSE(store.HasKey("Difficulty"));
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(FilePrefsStore(dir.path()).HasKey("Difficulty"));
}

TEST(FilePrefsStore, ChangesAreBatchedUntilFlushAndTheDestructorFlushes) {
    TempDir dir;
    FaultyFileSystem files;
    {
        FilePrefsStore store(dir.path(), files);
        // Fifty sets of one key end at 49 and cause no write by themselves; the Flush below turns
        // them and the float into a single write.
        for (int i = 0; i < 50; ++i) store.SetInt("Coins", i);
        store.SetFloat("Difficulty", 0.5f);
        EXPECT_EQ(files.Calls(FaultyFileSystem::Op::WriteFile), 0);
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(files.Calls(FaultyFileSystem::Op::WriteFile), 1);
        // Nothing changed: no write. Storing the same values again is no change either.
        store.SetInt("Coins", 49);
        store.SetFloat("Difficulty", 0.5f);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(files.Calls(FaultyFileSystem::Op::WriteFile), 1);
        // Left unsaved on purpose: the store goes out of scope dirty, and its destructor makes the
        // second write.
        store.SetInt("Kills", 1);
    }
    EXPECT_EQ(files.Calls(FaultyFileSystem::Op::WriteFile), 2);
    FilePrefsStore reloaded(dir.path());
    EXPECT_EQ(reloaded.GetInt("Coins"), 49);
    EXPECT_EQ(reloaded.GetInt("Kills"), 1);
    EXPECT_FALSE(fs::exists(dir / "prefs.tmp"));
}

namespace {

// A valid file with one record of each type, built by hand so the offsets below are plain:
// "starwake-prefs 1\n" is 17 bytes, so the first record starts at 17 and its key field at 19.
std::string ValidFile() {
    host::RecordFile file("starwake-prefs", 1);
    file.Add('i', {"Kills", "42"});                    // 17: "i 5:Kills 2:42\n"
    file.Add('f', {"Difficulty", "3c23d70a"});         // 32: "f 10:Difficulty 8:3c23d70a\n"
    file.Add('s', {"Armor", "<3><10><50><5>"});        // 59: "s 5:Armor 14:<3><10><50><5>\n"
    return file.Finish();                              // 87: "end xxxxxxxx\n", 100 bytes in all
}

// Builds a file whose checksum matches its contents, so a rejection must come from the records
// themselves. Fields are passed on for sizes one to three; a record of another size would add
// nothing.
std::string WithRecords(std::initializer_list<std::pair<char, std::vector<std::string>>> records) {
    host::RecordFile file("starwake-prefs", 1);
    for (const auto& [tag, fields] : records) {
        if (fields.size() == 1) file.Add(tag, {fields[0]});
        if (fields.size() == 2) file.Add(tag, {fields[0], fields[1]});
        if (fields.size() == 3) file.Add(tag, {fields[0], fields[1], fields[2]});
    }
    return file.Finish();
}

// One bad file and the complaint expected for it. The byte offset and reason must appear together
// in the warning, as in "at byte 23: malformed int value".
struct DamagedCase {
    const char* name;
    std::string bytes;
    std::size_t byte;
    const char* reason;
};

}  // namespace

TEST(FilePrefsStore, ValidFileLoads) {
    TempDir dir;
    WriteBytes(dir / "prefs", ValidFile());
    // Guards the offsets used by the damage cases: 17 for the header, 15 + 27 + 28 for the records
    // and 13 for the checksum line make 100. If the format changes, this fails first.
    ASSERT_EQ(ValidFile().size(), 100u);
    FilePrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("Kills"), 42);
    // The stored 3c23d70a is the bit pattern of 0.01f in hex, so exact equality is right here.
    EXPECT_EQ(store.GetFloat("Difficulty"), 0.01f);
    EXPECT_EQ(store.GetString("Armor"), "<3><10><50><5>");
}

TEST(FilePrefsStore, DamagedFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
    const std::string good = ValidFile();
    std::string flipped = good;
    // The Armor text starts at 72, so byte 75 is its second '<', which becomes '='. Lengths and
    // separators stay valid, and only the checksum, at byte 87, can tell.
    flipped[75] ^= 0x01;  // inside the Armor text
    // Offsets point at the start of the faulty field, not at the place where reading stopped. A
    // cut at 40 leaves "Dif" of a ten-byte key whose field began at 34, so 34 is reported. In the
    // one-record files the key "1:k" is at 19 and the value at 23. For the duplicate key, the
    // first record "i 1:k 1:1\n" takes 10 bytes from 17, so the second starts at 27 and its key at
    // 29.
    const DamagedCase cases[] = {
        {"empty", "", 0, "not a starwake-prefs file"},
        {"other kind", "<?xml version=\"1.0\"?>\n", 0, "not a starwake-prefs file"},
        {"newer version", "starwake-prefs 2\nend 00000000\n", 15, "unknown format version 2"},
        {"unreadable version", "starwake-prefs x\n", 15, "unreadable format version"},
        {"cut in the header", good.substr(0, 16), 15, "unreadable format version"},
        {"cut mid-record", good.substr(0, 40), 34, "field runs past the end"},
        {"cut inside a field length", good.substr(0, 35), 34, "unreadable field length"},
        {"cut before the checksum", good.substr(0, 87), 87, "file ends before its checksum line"},
        {"cut inside the checksum", good.substr(0, 95), 87, "unreadable checksum line"},
        {"flipped byte", flipped, 87, "checksum mismatch"},
        {"data after the checksum", good + "x", 100, "data after the checksum line"},
        {"bad tag", "starwake-prefs 1\nI 1:k 1:1\n", 17, "expected a record tag"},
        {"unknown record", WithRecords({{'x', {"k", "1"}}}), 17, "unknown record type 'x'"},
        {"missing value", WithRecords({{'i', {"k"}}}), 17, "a value record needs a key and a value"},
        {"int with letters", WithRecords({{'i', {"k", "12x"}}}), 23, "malformed int value"},
        {"int too large", WithRecords({{'i', {"k", "99999999999"}}}), 23, "malformed int value"},
        {"empty int", WithRecords({{'i', {"k", ""}}}), 23, "malformed int value"},
        {"float as nan text", WithRecords({{'f', {"k", "nan"}}}), 23, "malformed float value"},
        {"float as 1e39 text", WithRecords({{'f', {"k", "1e39"}}}), 23, "malformed float value"},
        {"float with 9 digits", WithRecords({{'f', {"k", "3c23d70a0"}}}), 23, "malformed float value"},
        {"duplicate key", WithRecords({{'i', {"k", "1"}}, {'s', {"k", "v"}}}), 29, "duplicate key"},
        {"length with a leading zero", "starwake-prefs 1\ni 01:k 1:1\n", 19, "unreadable field length"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs";
        WriteBytes(file, c.bytes);
        LogCapture log;
        FilePrefsStore store(dir.path());
        // Some cases hold a good record before the damage, such as the cut at 40, which still has
        // all of Kills. It must not be loaded either: a damaged file counts as a whole.
        EXPECT_FALSE(store.HasKey("Kills"));
        EXPECT_FALSE(store.HasKey("k"));
        ASSERT_EQ(log.Problems().size(), 1u);
        const std::string line = log.Problems()[0];
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find("at byte " + std::to_string(c.byte) + ": " + c.reason), std::string::npos) << line;
        const auto aside = DamagedCopies(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
        EXPECT_FALSE(fs::exists(file));
        // The store works normally afterwards and never touches the copy.
        store.SetInt("Kills", 5);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(FilePrefsStore(dir.path()).GetInt("Kills"), 5);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    }
}

TEST(FilePrefsStore, UnreadableFileIsReportedAndKeptAside) {
    TempDir dir;
    // Reading a folder fails for every user, whereas permission bits would not stop a test run as
    // root.
    fs::create_directory(dir / "prefs");  // a folder where the file should be: reading fails
    WriteBytes(dir / "prefs" / "inside", "kept");
    LogCapture log;
    FilePrefsStore store(dir.path());
    ASSERT_EQ(log.Count(LogLevel::Warning, {(dir / "prefs").string(), "cannot be read", "kept as"}), 1);
    const auto aside = DamagedCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The folder is moved as a whole, so what was in it is still there under the new name.
    EXPECT_EQ(ReadBytes(aside[0] / "inside"), "kept");
    store.SetInt("Kills", 1);
    EXPECT_TRUE(store.Flush());
}

TEST(FilePrefsStore, EachDamagedFileGetsItsOwnName) {
    TempDir dir;
    LogCapture log;
    // On POSIX a rename silently replaces an existing file, so a name used twice would lose an
    // earlier copy. Three different contents show that none was lost.
    for (const char* bytes : {"first", "second", "third"}) {
        WriteBytes(dir / "prefs", bytes);
        FilePrefsStore store(dir.path());
    }
    std::vector<std::string> kept;
    for (const fs::path& p : DamagedCopies(dir.path())) kept.push_back(ReadBytes(p));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(FilePrefsStore, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    TempDir dir;
    WriteBytes(dir / "prefs", "garbage");
    FaultyFileSystem files;
    // Set before the store is constructed, because loading is what tries to move the damaged file
    // aside.
    files.Fail(FaultyFileSystem::Op::Rename, std::errc::read_only_file_system);
    LogCapture log;
    FilePrefsStore store(dir.path(), files);
    EXPECT_EQ(log.Count(LogLevel::Warning, {(dir / "prefs").string(), "at byte 0", "will not be overwritten"}), 1);
    store.SetInt("Kills", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadBytes(dir / "prefs"), "garbage");

    files.Heal();
    // Once renames work again, a single Flush both moves the garbage aside and saves the pending
    // value.
    EXPECT_TRUE(store.Flush());
    const auto aside = DamagedCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), "garbage");
    EXPECT_EQ(FilePrefsStore(dir.path()).GetInt("Kills"), 2);
}

TEST(FilePrefsStore, LeftoverTemporaryFileIsIgnoredAndRemoved) {
    TempDir dir;
    {
        FilePrefsStore store(dir.path());
        store.SetInt("Kills", 1);
    }
    // An interrupted save left a complete newer file and no rename, and another left garbage.
    for (std::string leftover : {WithRecords({{'i', {"Kills", "2"}}}), std::string("starwake-prefs 1\ni 5:Ki")}) {
        WriteBytes(dir / "prefs.tmp", leftover);
        LogCapture log;
        FilePrefsStore store(dir.path());
        EXPECT_EQ(store.GetInt("Kills"), 1);
        EXPECT_FALSE(fs::exists(dir / "prefs.tmp"));
        EXPECT_TRUE(log.Problems().empty());
    }
    // With no real file at all the leftover does not stand in for it.
    fs::remove(dir / "prefs");
    // This leftover is complete and valid, yet it was never renamed into place, so it does not
    // count as a saved profile.
    WriteBytes(dir / "prefs.tmp", WithRecords({{'i', {"Kills", "2"}}}));
    EXPECT_FALSE(FilePrefsStore(dir.path()).HasKey("Kills"));
}

TEST(FilePrefsStore, FailedSaveKeepsTheOldFileAndTheChangesPending) {
    struct Fault {
        const char* name;
        FaultyFileSystem::Op op;
        std::errc error;
    };
    const Fault faults[] = {
        {"read-only folder", FaultyFileSystem::Op::WriteFile, std::errc::read_only_file_system},
        {"full disk", FaultyFileSystem::Op::WriteFile, std::errc::no_space_on_device},
        {"sync fails", FaultyFileSystem::Op::SyncFile, std::errc::io_error},
        {"rename refused", FaultyFileSystem::Op::Rename, std::errc::permission_denied},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempDir dir;
        {
            // This store uses the real disk and saves 10 in its destructor, which gives the
            // failing saves an old file to preserve.
            FilePrefsStore store(dir.path());
            store.SetInt("Coins", 10);
        }
        const std::string old = ReadBytes(dir / "prefs");
        FaultyFileSystem files;
        LogCapture log;
        FilePrefsStore store(dir.path(), files);
        // Switched on after loading, so that the fault meets only the saves.
        files.Fail(fault.op, fault.error);
        store.SetInt("Coins", 11);
        EXPECT_FALSE(store.Flush());
        // A newer value between the two failures: the disk must still say 10, and the save after
        // healing must write 12, the latest value.
        store.SetInt("Coins", 12);
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(ReadBytes(dir / "prefs"), old);
        // Has to come before the next check, which opens another store on the folder; opening one
        // removes a leftover temporary file and would hide a failed cleanup.
        EXPECT_FALSE(fs::exists(dir / "prefs.tmp"));
        EXPECT_EQ(FilePrefsStore(dir.path()).GetInt("Coins"), 10);
        // One error line for a failing disk, however often the frame loop retries.
        ASSERT_EQ(log.Problems().size(), 1u);
        const std::string message = std::make_error_code(fault.error).message();
        EXPECT_EQ(log.Count(LogLevel::Error, {(dir / "prefs").string(), message, "pending"}), 1) << log.Problems()[0];

        files.Heal();
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_EQ(FilePrefsStore(dir.path()).GetInt("Coins"), 12);
        EXPECT_EQ(log.Count(LogLevel::Info, {"after 2 failed attempts"}), 1);
    }
}

TEST(FilePrefsStore, AnOversizedFileIsRefusedUnreadAndKeptAside) {
    TempDir dir;
    // The file must exist before it can be resized.
    WriteBytes(dir / "prefs", "");
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(dir / "prefs", host::FileSystem::kMaxReadBytes + 1);  // sparse: no disk is filled
    LogCapture log;
    FilePrefsStore store(dir.path());
    EXPECT_FALSE(store.HasKey("Kills"));
    EXPECT_EQ(log.Count(LogLevel::Warning, {"preferences file", "larger than 16 MiB", "kept as"}), 1);
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

TEST(FilePrefsStore, APipeInPlaceOfTheFileIsSetAsideWithoutWaitingOnIt) {
    TempDir dir;
    // An ordinary open of a pipe for reading waits until someone opens it for writing, which would
    // hang the game at start.
    testing_support::Fifo pipe(dir / "prefs");
    LogCapture log;
    FilePrefsStore store(dir.path());
    EXPECT_FALSE(pipe.Blocked()) << "the start waited on the pipe";
    EXPECT_EQ(log.Count(LogLevel::Warning, {(dir / "prefs").string(), "not a regular file", "kept as"}), 1);
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
    store.SetInt("Kills", 3);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(FilePrefsStore(dir.path()).GetInt("Kills"), 3);
}

TEST(FilePrefsStore, ALeftoverOfAnyKindAtTheTemporaryNameNeverBlocksASave) {
    TempDir dir;
    // Opened before any leftover exists, since constructing a store already clears the temporary
    // name; here the save itself has to deal with it.
    FilePrefsStore store(dir.path());
    // Saves and reads back through a second store. Each call needs a new number, because storing
    // an unchanged value leaves nothing to write and Flush would never touch the temporary name.
    auto saves = [&](int kills) {
        store.SetInt("Kills", kills);
        return store.Flush() && FilePrefsStore(dir.path()).GetInt("Kills") == kills;
    };
    // A folder appears mid-session (with something in it): it is stepped around, whole.
    fs::create_directory(dir / "prefs.tmp");
    WriteBytes(dir / "prefs.tmp" / "inside", "kept");
    LogCapture log;
    EXPECT_TRUE(saves(1));
    EXPECT_EQ(log.Count(LogLevel::Warning, {(dir / "prefs.tmp").string(), "kept as"}), 1);
    bool keptAside = false;
    // The content is read only for names with the right prefix, as && stops at the first false.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        keptAside |= entry.path().filename().string().rfind("prefs.tmp.leftover-", 0) == 0 && ReadBytes(entry.path() / "inside") == "kept";
    EXPECT_TRUE(keptAside);
    // A pipe and a link to a file elsewhere: removed, never written through.
    {
        testing_support::Fifo pipe(dir / "prefs.tmp");
        EXPECT_TRUE(saves(2));
        EXPECT_FALSE(pipe.Blocked());
    }
    WriteBytes(dir / "elsewhere", "theirs");
    fs::create_symlink(dir / "elsewhere", dir / "prefs.tmp");
    EXPECT_TRUE(saves(3));
    EXPECT_EQ(ReadBytes(dir / "elsewhere"), "theirs");
    // Had the link been kept and renamed into place, "prefs" would now point elsewhere, and
    // reading back 3 through it could still succeed; hence the separate check.
    EXPECT_FALSE(fs::is_symlink(dir / "prefs"));
}
