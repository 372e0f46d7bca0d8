#pragma once
// One player file that is always replaced whole: a save writes a temporary file beside it,
// syncs it, renames it over the old one and syncs the folder, so after a crash or a power cut
// the file holds either the old or the new contents, never a mix, and once Save has returned
// the new contents survive a power cut.
//
// A file that is a symbolic link is saved to the link's target (the end of its chain of links),
// atomically in the target's folder, and the link stays; where the target cannot be written (its
// folder is missing, the links loop) the save fails and nothing is replaced.
//
// The temporary file is the file's name plus ".tmp"; one left behind by an interrupted save is
// never read and is removed by the next Load or Save. Anything else in its place that cannot
// be removed (a folder) is renamed aside to "<name>.tmp.leftover-<UTC time>[-<n>]" with a
// warning, so no leftover of any kind blocks a save. A file found damaged is kept: SetAside renames it
// to a new name beside it.
#include "platform/prefs/FileSystem.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace host {

class AtomicFile {
public:
    /// `files` must outlive this object.
    AtomicFile(std::filesystem::path file, FileSystem& files);

    const std::filesystem::path& Path() const { return file_; }
    std::filesystem::path TempPath() const;

    enum class LoadStatus { Loaded, Missing, Unreadable };
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        std::string bytes;         ///< the contents when Loaded
        std::error_code error;     ///< why it could not be read when Unreadable
        /// Why it could not be read, for a log line: "cannot be read (...)", or, for a file
        /// larger than FileSystem::kMaxReadBytes, "is larger than ..., more than a player file can be".
        std::string Problem() const;
    };
    /// Reads the file, and removes a temporary file left by an interrupted save.
    LoadResult Load();

    /// Replaces the file's contents. On failure the old file is untouched, the temporary file
    /// is removed and the error is returned; the one exception is a failed folder sync after
    /// the rename, where the new contents are in place but may not yet survive a power cut.
    std::error_code Save(std::string_view bytes);

    /// Renames the file to an unused name "<name>.damaged-<UTC time>[-<n>]" in the same folder
    /// and returns that name; nullopt (with `error` set) when the rename failed.
    std::optional<std::filesystem::path> SetAside(std::error_code& error);
    /// Reports the damaged file ("<what> <path> <problem>; kept as ...; <fallback>") and sets it
    /// aside. False when it could not be renamed: the caller must then never overwrite it.
    bool SetAsideDamaged(std::string_view what, std::string_view problem, std::string_view fallback);

private:
    /// An unused name "<beside's name><suffix><UTC time>[-<n>]" in beside's folder.
    std::filesystem::path UnusedName(const std::filesystem::path& beside, std::string_view suffix);
    /// Frees the temporary name (see above); an error when it stays taken.
    std::error_code ClearTemp(const std::filesystem::path& temp);

    std::filesystem::path file_;
    FileSystem& files_;
};

}  // namespace host
