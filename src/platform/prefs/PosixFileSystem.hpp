#pragma once
// The real file layer: POSIX calls, retried on EINTR, short writes completed. Making it ignores
// SIGXFSZ for the process, so that a file-size limit fails a write (EFBIG) instead of ending the
// game.
#include "platform/prefs/FileSystem.hpp"

namespace host {

class PosixFileSystem final : public FileSystem {
public:
    /// A process-wide instance (the class holds no state).
    static PosixFileSystem& Instance();
    PosixFileSystem();

    std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes) override;
    std::error_code SyncFile(const std::filesystem::path& file) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    /// Folders on file systems that cannot sync them (EINVAL, ENOTSUP) count as synced.
    std::error_code SyncFolder(const std::filesystem::path& folder) override;
    std::error_code ReadFile(const std::filesystem::path& file, std::string& bytes) override;
    /// Reads a whole regular file of at most `maxBytes` (the one capped reader of the game's
    /// files: player files, resources, the pattern lab's document). Never blocks on a pipe and
    /// never reads past the cap: std::errc::invalid_argument for anything but a regular file
    /// (a folder, a pipe, a device), std::errc::file_too_large for a larger file (also one that
    /// grows past the cap while being read); `bytes` is empty on any error.
    static std::error_code ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes);
    std::error_code Remove(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override;
    /// Follows up to 40 links (then ELOOP); a relative link is read from its own folder.
    std::error_code Resolve(const std::filesystem::path& file, std::filesystem::path& target) override;
};

}  // namespace host
