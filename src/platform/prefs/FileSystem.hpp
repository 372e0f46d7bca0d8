#pragma once
// The few file operations that saving and loading the player's files needs, behind an interface
// so tests can put a failing or crashing disk underneath (see PosixFileSystem for the real one).
//
// Every operation returns an empty error code on success. Durability follows POSIX: data written
// by WriteFile may be lost in a power cut until SyncFile returns, and a rename (or a new name)
// may be lost until SyncFolder of its folder returns.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace host {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Creates or truncates the file and writes all of `bytes` to it.
    virtual std::error_code WriteFile(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Makes the file's data durable (fsync).
    virtual std::error_code SyncFile(const std::filesystem::path& file) = 0;
    /// Renames `from` to `to`, replacing `to` atomically when it exists.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Makes the folder's entries (new names, renames, removals) durable.
    virtual std::error_code SyncFolder(const std::filesystem::path& folder) = 0;
    /// The largest file ReadFile reads (a player's files are a few kilobytes).
    static constexpr std::size_t kMaxReadBytes = 16u << 20;

    /// Reads the whole file into `bytes`; std::errc::no_such_file_or_directory when it is missing,
    /// std::errc::file_too_large (and nothing read) when it is larger than kMaxReadBytes,
    /// std::errc::invalid_argument when it is no regular file (a folder, a pipe, a device).
    virtual std::error_code ReadFile(const std::filesystem::path& file, std::string& bytes) = 0;
    /// Removes the file; std::errc::no_such_file_or_directory when it is missing.
    virtual std::error_code Remove(const std::filesystem::path& file) = 0;
    /// True when something (a file, a folder, anything) has this name.
    virtual bool Exists(const std::filesystem::path& file) = 0;
    /// The file that `file` stands for: the end of its chain of symbolic links (which need not
    /// exist yet), or `file` itself when it is no link. File systems without links keep the default.
    virtual std::error_code Resolve(const std::filesystem::path& file, std::filesystem::path& target) {
        target = file;
        return {};
    }
};

}  // namespace host
