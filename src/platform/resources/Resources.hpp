#pragma once
// Text and asset lookup by resource path: a relative path under the assets folder, written with
// forward slashes and including the file's extension ("Localisation/English.xml").
//
// The assets folder is, in order: the override set with SetRoot(), the environment variable
// STARWAKE_ASSETS, the installed game's own (share/starwake/assets beside the bin/ folder the
// program runs from), the repository's assets/ folder (when the build tree still has it),
// ./assets (where a browser's page puts them).
// A path that would leave the assets folder (absolute, or with a ".." step) is refused.
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Resources {
public:
    /// The assets folder in use now.
    static std::filesystem::path Root();
    /// Overrides the assets folder (tests, tools); an empty path restores the default order.
    static void SetRoot(std::filesystem::path root);
    /// The assets/ folder of the repository this build was made from (empty when unknown).
    static std::filesystem::path SourceAssets();
    /// The assets an installed game has: `programFolder`/../share/starwake/assets.
    static std::filesystem::path InstalledAssets(const std::filesystem::path& programFolder);

    /// The file a resource path names, or nothing when the path is refused.
    static std::optional<std::filesystem::path> FileOf(std::string_view path);
    /// True when the resource exists as a file; quiet (no log line) when it does not.
    static bool Exists(std::string_view path);
    /// The whole file as bytes; nothing, with a warning naming the path, when it is missing,
    /// unreadable, not a regular file (a pipe is never waited on), larger than `maxBytes` (then
    /// no more than that is read) or the path is refused.
    static std::optional<std::string> LoadText(std::string_view path,
                                               std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
};

}  // namespace host
