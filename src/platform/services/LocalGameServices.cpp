/*
 * Signs the local user in by name, without a server, and keeps unlocked achievements in a record
 * file. The constructor loads the file, and a report of 100 or more adds an unlock and saves at
 * once. An unlock whose save failed stays in memory with dirty_ set, and the next report or the
 * destructor tries again. A file that cannot be read or decoded is set aside, and Save writes
 * nothing while a damaged one is still in place.
 */
#include "platform/services/LocalGameServices.hpp"

#include "platform/compat/Cxx20.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/RecordFile.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <pwd.h>
#include <unordered_set>
#include <unistd.h>
#include <utility>

namespace host {
namespace {

constexpr std::string_view kKind = "starwake-achievements";
constexpr int kVersion = 1;

// True for "YYYY-MM-DDTHH:MM:SSZ" with each part in its range.
bool IsIsoTime(std::string_view t) {
    // The length is tested first, so the fixed positions read after it exist.
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' || t[19] != 'Z')
        return false;
    auto part = [&](std::size_t at, std::size_t length, int low, int high) {
        int value = 0;
        auto [end, ec] = std::from_chars(t.data() + at, t.data() + at + length, value);
        // The number must fill its whole part, so "1x" fails. The test for '-' is needed because
        // from_chars accepts a minus sign, and an hour of "-0" would otherwise pass as 0.
        return ec == std::errc() && end == t.data() + at + length && t[at] != '-' && value >= low && value <= high;
    };
    // The day is not checked against the month, so February 31 passes. Second 60 leaves room for a
    // leap second.
    return part(0, 4, 0, 9999) && part(5, 2, 1, 12) && part(8, 2, 1, 31) && part(11, 2, 0, 23) &&
           part(14, 2, 0, 59) && part(17, 2, 0, 60);
}

std::string FormatProgress(double progress) {
    char text[32];
    auto [end, ec] = cxx::to_chars(text, text + sizeof text, progress);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}

}  // namespace

LocalGameServices::LocalGameServices(const std::filesystem::path& folder, std::string userName, FileSystem& files,
                                     Clock clock)
    : file_(folder / kFileName, files), userNameOverride_(std::move(userName)), clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
    Load();
}

LocalGameServices::~LocalGameServices() {
    // ReportProgress saves straight away, so a set flag here means that save failed; this is the
    // last try.
    if (dirty_) Save();
}

std::string LocalGameServices::OperatingSystemUserName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, and 16384 bytes are used instead. The strings of
    // `entry` point into this buffer, so the name is copied out on return.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, with `found` left null, so both are
    // tested before falling back to $USER.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string LocalGameServices::FormatTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 is held as 124 and 2 and written
    // as 2024-03. Fractions of a second are dropped.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    std::string name = userNameOverride_.empty() ? OperatingSystemUserName() : userNameOverride_;
    if (name.empty()) {
        Log::Warning("local sign-in failed: no user name (no account entry and no $USER)");
    } else {
        userName_ = std::move(name);
        authenticated_ = true;
        Log::Info("signed in locally as " + userName_);
    }
    if (done) done(authenticated_);
}

void LocalGameServices::ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done) {
    const std::string id(achievementId);
    Log::Info("achievement " + id + " progress " + FormatProgress(progress));
    bool ok = true;
    // Progress below 100 is logged but not stored. A repeated 100 keeps the first unlock time.
    if (progress >= 100.0) {
        if (!IsUnlocked(id)) {
            unlocked_.push_back(Unlock{id, FormatTime(clock_())});
            Log::Info("achievement " + id + " unlocked at " + unlocked_.back().time);
            dirty_ = true;
        }
    }
    // Also runs for a report that unlocks nothing, when an earlier save failed. `done` then gets
    // the result of that retry, and true if there was nothing to save.
    if (dirty_) ok = Save();
    if (done) done(ok);
}

bool LocalGameServices::IsUnlocked(std::string_view achievementId) const {
    for (const Unlock& unlock : unlocked_)
        if (unlock.id == achievementId) return true;
    return false;
}

std::string LocalGameServices::Encode(const std::vector<Unlock>& unlocked) {
    RecordFile file(kKind, kVersion);
    for (const Unlock& unlock : unlocked) file.Add('u', {unlock.id, unlock.time});
    return file.Finish();
}

// Appends as it goes, so after an error `unlocked` holds the records before the bad one. Callers
// should use the list only when no error comes back.
std::optional<RecordFile::Error> LocalGameServices::Decode(std::string_view bytes, std::vector<Unlock>& unlocked) {
    RecordFile::Decoded decoded = RecordFile::Decode(bytes, kKind, kVersion);
    if (decoded.error) return decoded.error;
    std::unordered_set<std::string_view> ids;  // views into `bytes`: a duplicate costs no scan
    ids.reserve(decoded.records.size());
    for (const RecordFile::Record& record : decoded.records) {
        if (record.tag != 'u' || record.fields.size() != 2)
            return RecordFile::Error{record.offset, "expected an unlock record (u, id, time)"};
        const std::string_view id = record.fields[0].bytes;
        if (!ids.insert(id).second) return RecordFile::Error{record.fields[0].offset, "achievement listed twice"};
        if (!IsIsoTime(record.fields[1].bytes))
            return RecordFile::Error{record.fields[1].offset, "malformed time (expected YYYY-MM-DDTHH:MM:SSZ)"};
        unlocked.push_back(Unlock{std::string(id), std::string(record.fields[1].bytes)});
    }
    return std::nullopt;
}

void LocalGameServices::Load() {
    AtomicFile::LoadResult loaded = file_.Load();
    // No file yet is a normal start with no achievements, so nothing is logged here.
    if (loaded.status == AtomicFile::LoadStatus::Missing) return;
    if (loaded.status == AtomicFile::LoadStatus::Unreadable) {
        SetAsideDamaged(loaded.Problem());
        return;
    }
    // Decoded into a local list, so a file damaged halfway does not leave part of its unlocks in
    // unlocked_.
    std::vector<Unlock> unlocked;
    std::optional<RecordFile::Error> error = Decode(loaded.bytes, unlocked);
    if (error) {
        SetAsideDamaged("is damaged at byte " + std::to_string(error->offset) + ": " + error->message);
        return;
    }
    unlocked_ = std::move(unlocked);
}

void LocalGameServices::SetAsideDamaged(const std::string& problem) {
    // Stays true when the damaged file could not be moved away, which tells Save not to write over
    // it.
    damagedInPlace_ = !file_.SetAsideDamaged("achievements file", problem, "starting with no achievements");
}

bool LocalGameServices::Save() {
    std::error_code error;
    // Tries again to move the damaged file away. If that fails, the save below is skipped and the
    // old bytes stay as they are.
    if (damagedInPlace_) {
        if (auto aside = file_.SetAside(error)) {
            Log::Warning("damaged achievements file " + Path().string() + " kept as " + aside->string());
            damagedInPlace_ = false;
        }
    }
    if (!damagedInPlace_) {
        error = file_.Save(Encode(unlocked_));
    }
    if (error || damagedInPlace_) {
        Log::Error("could not save achievements to " + Path().string() + ": " + error.message() +
                   "; will retry at the next report");
        return false;
    }
    // Cleared only once the file is written, since a set flag is what causes the retry.
    dirty_ = false;
    return true;
}

}  // namespace host
