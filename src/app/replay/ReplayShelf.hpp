#pragma once
// The replays kept beside the profile, in the data folder's "replays" folder: for each mission
// (or practice scene) the last run and the best-scoring one, "<key>.last.replay" and
// "<key>.best.replay", each written atomically like the profile (AtomicFile). At most
// kMostFiles replays of at most kMostBytes together are kept: when a save makes more, the
// oldest go (never the two just written). A kept best that cannot
// be read is replaced by the new run (after a warning that names it).
#include "app/replay/Replay.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {
class FileSystem;
}

class ReplayShelf {
public:
    static constexpr std::string_view kFolder = "replays";
    static constexpr std::string_view kExtension = ".replay";
    static constexpr std::size_t kMostFiles = 40;
    /// The most bytes all kept replays may take together.
    static constexpr std::uintmax_t kMostBytes = 32u << 20;

    /// `files` must outlive the shelf.
    ReplayShelf(std::filesystem::path dataFolder, host::FileSystem& files);

    /// Keeps `replay` as the last run of its key, and as the best when no best is kept or its
    /// score is higher. False (after a warning) when the last run could not be saved.
    bool Keep(const Replay& replay);

    /// "mission-7" for a mission, else the scene's name in lower case with dashes ("scene-boss-test").
    static std::string KeyOf(const Replay& replay);
    std::filesystem::path LastOf(std::string_view key) const;
    std::filesystem::path BestOf(std::string_view key) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    bool Save(const std::filesystem::path& file, const std::string& bytes);
    void Trim(const std::filesystem::path& keepA, const std::filesystem::path& keepB);

    std::filesystem::path folder_;
    host::FileSystem& files_;
};
