#include "platform/prefs/PosixFileSystem.hpp"

#include "platform/prefs/StoragePersistence.hpp"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// Must run straight after the failed call, before another call such as close can overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Closes `fd`; a close error (some network file systems report write errors only here) wins
// over success but never hides an earlier error.
std::error_code CloseKeeping(int fd, std::error_code earlier) {
    // An interrupted close is neither reported nor retried: on Linux the descriptor is already
    // released, and its number may by then belong to another thread.
    if (::close(fd) != 0 && !earlier && errno != EINTR) return LastError();
    return earlier;
}

std::error_code SyncPath(const char* path, int flags) {
    const int fd = OpenRetrying(path, flags);
    if (fd < 0) return LastError();
    std::error_code error;
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) error = LastError();
    return CloseKeeping(fd, error);
}

}  // namespace

PosixFileSystem::PosixFileSystem() {
    // Beyond a file-size limit (ulimit -f) a write raises SIGXFSZ, whose default ends the process:
    // ignored, the write fails with EFBIG and the save fails like one on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

PosixFileSystem& PosixFileSystem::Instance() {
    static PosixFileSystem instance;
    return instance;
}

std::error_code PosixFileSystem::WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = OpenRetrying(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return LastError();
    std::error_code error;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            break;
        }
        // write may take less than asked: if 4096 of 10000 bytes are written, the loop goes on
        // with the last 5904.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return CloseKeeping(fd, error);
}

std::error_code PosixFileSystem::SyncFile(const std::filesystem::path& file) {
    return SyncPath(file.c_str(), O_RDONLY);
}

std::error_code PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::SyncFolder(const std::filesystem::path& folder) {
    std::error_code error = SyncPath(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (error == std::errc::invalid_argument || error == std::errc::not_supported) error = {};
    if (!error) PersistStorage(folder);
    return error;
}

std::error_code PosixFileSystem::ReadFile(const std::filesystem::path& file, std::string& bytes) {
    return ReadRegularFile(file, kMaxReadBytes, bytes);
}

std::error_code PosixFileSystem::ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                 std::string& bytes) {
    bytes.clear();
    // Non-blocking, so that opening a pipe returns at once instead of waiting for a writer; the
    // flag changes nothing for a regular file, the only kind read.
    const int fd = OpenRetrying(file.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return LastError();
    struct stat info;
    if (::fstat(fd, &info) != 0) return CloseKeeping(fd, LastError());
    if (!S_ISREG(info.st_mode)) return CloseKeeping(fd, std::make_error_code(std::errc::invalid_argument));
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return CloseKeeping(fd, std::make_error_code(std::errc::file_too_large));
    std::error_code error;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = LastError();
            break;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // it grew while being read
            error = std::make_error_code(std::errc::file_too_large);
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (error) bytes.clear();
    return CloseKeeping(fd, error);
}

std::error_code PosixFileSystem::Remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) != 0) return LastError();
    return {};
}

bool PosixFileSystem::Exists(const std::filesystem::path& file) {
    struct stat info;
    // lstat does not follow links, so a dangling link counts as existing. Errors other than ENOENT
    // count too, so a name is called free only when the system says it is absent.
    return ::lstat(file.c_str(), &info) == 0 || errno != ENOENT;
}

std::error_code PosixFileSystem::Resolve(const std::filesystem::path& file, std::filesystem::path& target) {
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    std::filesystem::path current = file;
    // Follows up to 40 links and then looks once more: a chain of 40 ends at its file, while one
    // of 41, or a loop, runs out and fails.
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info;
        // Not there (a save creates it) or not a link: this is the file.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = current;
            return {};
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0) return LastError();
        // readlink cuts a long target without an error, so a full buffer may hold a shortened
        // path.
        if (static_cast<std::size_t>(n) >= link.size()) return std::make_error_code(std::errc::filename_too_long);
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        // A relative link counts from the link's own folder: /a/prefs pointing to ../b/prefs
        // becomes /b/prefs.
        current = (next.is_absolute() ? next : current.parent_path() / next).lexically_normal();
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

}  // namespace host
