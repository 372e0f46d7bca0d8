/*
 * Turns resource paths into files under one assets folder and reads text from them. Exists and
 * LoadText both go through FileOf, which checks the path before joining it to Root. Root is worked
 * out again on each call unless SetRoot has stored a path, so a new root applies to the next
 * lookup.
 */
#include "platform/resources/Resources.hpp"

#include "platform/log/Log.hpp"
#include "platform/prefs/PosixFileSystem.hpp"

#include <SDL.h>

#include <cstdlib>

namespace host {
namespace {

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// The first match wins: the environment variable, taken without checking that the folder exists,
// then the installed folder, then the source tree. The last resort is relative, so it depends on
// the working directory.
std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("STARWAKE_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path installed = Resources::InstalledAssets(base);
        SDL_free(base);
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    // A build run from its own tree finds the repository's assets without any setting.
    std::filesystem::path source = Resources::SourceAssets();
    if (!source.empty() && std::filesystem::is_directory(source, ec)) return source;
    return "assets";
}

// Judges the text of the path alone: "a/../b" is refused although it would stay inside, while
// "a..b" passes because only a whole step equal to ".." counts. Absolute paths must go too, since
// joining one with / would discard the root.
bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const auto& step : relative)
        if (step == "..") return false;
    return true;
}

}  // namespace

std::filesystem::path Resources::SourceAssets() {
#ifdef STARWAKE_SOURCE_DIR
    return std::filesystem::path(STARWAKE_SOURCE_DIR) / "assets";
#else
    return {};
#endif
}

// For example, "/opt/game/bin/" and "/opt/game/bin" both give "/opt/game/share/starwake/assets".
std::filesystem::path Resources::InstalledAssets(const std::filesystem::path& programFolder) {
    // SDL's base path ends with a separator: its parent_path is the bin/ folder itself.
    std::filesystem::path bin = programFolder.has_filename() ? programFolder : programFolder.parent_path();
    return (bin.parent_path() / "share" / "starwake" / "assets").lexically_normal();
}

std::filesystem::path Resources::Root() {
    return RootOverride().empty() ? DefaultRoot() : RootOverride();
}

// An empty path removes the override, and Root goes back to DefaultRoot.
void Resources::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::optional<std::filesystem::path> Resources::FileOf(std::string_view path) {
    std::filesystem::path relative(path);
    if (!StaysInside(relative)) return std::nullopt;
    return Root() / relative;
}

bool Resources::Exists(std::string_view path) {
    auto file = FileOf(path);
    std::error_code ec;
    // With the error_code overload a file that cannot be examined counts as absent instead of
    // throwing.
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::size_t maxBytes) {
    auto file = FileOf(path);
    if (!file) {
        Log::Warning("Resources: refused \"" + std::string(path) + "\": not a path inside the assets folder");
        return std::nullopt;
    }
    std::string bytes;
    const std::error_code error = PosixFileSystem::ReadRegularFile(*file, maxBytes, bytes);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::invalid_argument) {
        Log::Warning("Resources: missing text resource \"" + std::string(path) + "\" (" + file->string() + ")" +
                     (error == std::errc::invalid_argument ? ": not a regular file" : ""));
        return std::nullopt;
    }
    if (error == std::errc::file_too_large) {
        std::error_code ec;
        // The size is asked for only to word the warning; if that fails, the message gives just
        // the limit.
        const auto size = std::filesystem::file_size(*file, ec);
        Log::Warning("Resources: text resource \"" + std::string(path) + "\" (" + file->string() + ") is " +
                     (ec ? std::string("more than") : std::to_string(size) + " bytes, more than") + " the " +
                     std::to_string(maxBytes) + " it may have; not read");
        return std::nullopt;
    }
    if (error) {
        Log::Warning("Resources: cannot read text resource \"" + std::string(path) + "\" (" + file->string() + "): " +
                     error.message());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace host
