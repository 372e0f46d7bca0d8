/*
 * Picks the folder for the player's files and gets it ready for use. Resolve takes the first
 * source that answers, with PlatformFolder as the last, then makes the path absolute, creates it
 * and checks it. Once a source is chosen, a failure is logged and ends in nullopt; the later
 * sources are not tried.
 */
#include "platform/prefs/DataFolder.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace host {
namespace {

std::optional<std::filesystem::path> PlatformFolder() {
    char* path = SDL_GetPrefPath("Starwake", "Starwake");
    if (!path) {
        Log::Error(std::string("no per-user data folder: ") + SDL_GetError());
        return std::nullopt;
    }
    std::filesystem::path folder(path);
    // SDL allocated this string; the path above holds its own copy, so it can be freed.
    SDL_free(path);
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> DataFolder::Resolve(std::optional<std::filesystem::path> flag) {
    std::optional<std::filesystem::path> folder = std::move(flag);
    if (!folder) {
        const char* env = std::getenv("STARWAKE_DATA_DIR");
        if (env && *env) folder = std::filesystem::path(env);
    }
    if (!folder) folder = PlatformFolder();
    if (!folder) return std::nullopt;
    // An empty flag ends here as an error, while an empty environment variable counts as unset.
    if (folder->empty()) {
        Log::Error("the data folder given is empty");
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(*folder, error);
    if (!error) std::filesystem::create_directories(absolute, error);
    if (error || !std::filesystem::is_directory(absolute)) {
        Log::Error("cannot use data folder " + folder->string() + ": " +
                   (error ? error.message() : std::string("not a folder")));
        return std::nullopt;
    }
    absolute = absolute.lexically_normal();
    if (!absolute.has_filename()) absolute = absolute.parent_path();  // SDL's path ends with a separator
    return absolute;
}

}  // namespace host
