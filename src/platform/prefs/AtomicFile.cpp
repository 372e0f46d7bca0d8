#include "platform/prefs/AtomicFile.hpp"

#include "platform/log/Log.hpp"

#include <chrono>
#include <ctime>
#include <utility>

namespace host {
namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::string AtomicFile::LoadResult::Problem() const {
    if (error == std::errc::file_too_large)
        return "is larger than " + std::to_string(FileSystem::kMaxReadBytes >> 20) +
               " MiB, more than a player file can be; not read";
    if (error == std::errc::invalid_argument) return "cannot be read (it is not a regular file but a folder, pipe or device)";
    return "cannot be read (" + error.message() + ")";
}

AtomicFile::AtomicFile(std::filesystem::path file, FileSystem& files) : file_(std::move(file)), files_(files) {}

// Appends to the full name instead of swapping the extension: a.json gives a.json.tmp in the same
// folder.
std::filesystem::path AtomicFile::TempPath() const {
    std::filesystem::path temp = file_;
    temp += ".tmp";
    return temp;
}

std::filesystem::path AtomicFile::UnusedName(const std::filesystem::path& beside, std::string_view suffix) {
    const std::string base = beside.filename().string() + std::string(suffix) + UtcStamp();
    std::filesystem::path name = beside.parent_path() / base;
    for (int n = 2; files_.Exists(name); ++n) name = beside.parent_path() / (base + "-" + std::to_string(n));
    return name;
}

std::error_code AtomicFile::ClearTemp(const std::filesystem::path& temp) {
    if (!files_.Exists(temp)) return {};
    const std::error_code removed = files_.Remove(temp);
    if (!removed || removed == std::errc::no_such_file_or_directory) return {};
    // A folder (unlink refuses it: EISDIR, or EPERM on some systems): step around it without
    // touching what it holds. Any other failure is the disk's, and the save fails with it.
    if (removed != std::errc::is_a_directory && removed != std::errc::operation_not_permitted) return removed;
    const std::filesystem::path aside = UnusedName(temp, ".leftover-");
    if (std::error_code error = files_.Rename(temp, aside)) return error;
    Log::Warning(temp.string() + " was in the way of saving (" + removed.message() + "); kept as " + aside.string());
    return {};
}

AtomicFile::LoadResult AtomicFile::Load() {
    // The leftover of a save that never reached its rename: the real file is still the old one.
    ClearTemp(TempPath());
    std::filesystem::path target;
    if (!files_.Resolve(file_, target) && target != file_) {
        target += ".tmp";
        ClearTemp(target);
    }
    LoadResult result;
    result.error = files_.ReadFile(file_, result.bytes);
    if (!result.error) {
        result.status = LoadStatus::Loaded;
    } else if (result.error == std::errc::no_such_file_or_directory) {
        result.status = LoadStatus::Missing;
    } else {
        result.status = LoadStatus::Unreadable;
        result.bytes.clear();
    }
    return result;
}

std::error_code AtomicFile::Save(std::string_view bytes) {
    // A file that is a symbolic link is saved where the link points, beside its target, so the
    // link stays and the rename stays atomic; were the link replaced, the profile would split in two.
    std::filesystem::path target;
    if (std::error_code error = files_.Resolve(file_, target)) return error;
    std::filesystem::path temp = target;
    temp += ".tmp";
    // Whatever holds the temporary name now (the leftover of a crash, a pipe, a link, a folder)
    // goes first, so the save never writes through it nor fails on it.
    std::error_code error = ClearTemp(temp);
    if (error) return error;
    error = files_.WriteFile(temp, bytes);
    if (!error) error = files_.SyncFile(temp);
    if (!error) error = files_.Rename(temp, target);
    if (error) {
        files_.Remove(temp);
        return error;
    }
    return files_.SyncFolder(target.parent_path());
}

std::optional<std::filesystem::path> AtomicFile::SetAside(std::error_code& error) {
    const std::filesystem::path aside = UnusedName(file_, ".damaged-");
    error = files_.Rename(file_, aside);
    if (error) return std::nullopt;
    files_.SyncFolder(file_.parent_path());
    return aside;
}

// False means the damaged file still has its original name, so the caller must not save over it.
bool AtomicFile::SetAsideDamaged(std::string_view what, std::string_view problem, std::string_view fallback) {
    std::error_code error;
    const std::string head = std::string(what) + " " + file_.string() + " " + std::string(problem);
    if (auto aside = SetAside(error)) {
        Log::Warning(head + "; kept as " + aside->string() + "; " + std::string(fallback));
        return true;
    }
    Log::Warning(head + "; it could not be renamed aside (" + error.message() + ") and will not be overwritten; " +
                 std::string(fallback));
    return false;
}

}  // namespace host
