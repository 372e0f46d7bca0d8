#pragma once
// Where the player's files (preferences, achievements) live.
#include <filesystem>
#include <optional>

namespace host {

class DataFolder {
public:
    /// The data folder, in order of precedence: `flag` (the --data-dir command-line value) when
    /// given, else the STARWAKE_DATA_DIR environment variable when set and not empty, else the
    /// platform's per-user folder for the game (SDL_GetPrefPath("Starwake", "Starwake"), on Linux
    /// ~/.local/share/Starwake/Starwake/). The folder is made absolute and created when missing.
    /// nullopt, with an error in the log, when no folder can be found or created.
    static std::optional<std::filesystem::path> Resolve(std::optional<std::filesystem::path> flag);
};

}  // namespace host
