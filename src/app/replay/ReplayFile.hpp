#pragma once
// The replay file: a RecordFile of kind "starwake-replay" (so it is checksummed, and any other
// format version is refused by name), one record per part of the Replay:
//     v <game version> <content hash>           r <seed> <scene> <loaded in a frame 0|1>
//     c <the clock, floats as their bits>       g / q <gameplay / visual generator state>
//     p <the profile, a prefs file>             a <achievement id> (one each)
//     u <an unlock not yet shown> (one each, oldest first)
//     i <the input as the scene was built>      t <ticks> <input track>
//     h <the per-second state hashes>           e <end> <final hash> <score> <mission>
//     d <the tick of the ship's fatal hit> (only when it was destroyed)
//
// Decode checks everything a hostile file could get wrong before anything is played: the size,
// the checksum, each record once with its fields, numbers that parse and counts in range, a
// track that decodes to exactly its ticks, generator states and a profile that load.
#include "app/replay/Replay.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ReplayFile {
public:
    static constexpr std::string_view kKind = "starwake-replay";
    static constexpr int kFormat = 1;
    /// The game version replays carry; raised whenever a change alters how a run plays.
    static constexpr std::string_view kGameVersion = "0.1";
    /// The largest replay read or kept (a three-hour run is well under it).
    static constexpr std::size_t kMostBytes = 4u << 20;
    /// The most ticks a replay may hold: three hours.
    static constexpr std::int64_t kMostTicks = 3 * 3600 * 60;
    static constexpr std::size_t kMostAchievements = 1000;

    static std::string Encode(const Replay& replay);

    struct Error {
        std::size_t offset = 0;  ///< byte position where reading failed
        std::string message;
    };
    /// Reads a whole file into `replay`, or says where it is wrong (then `replay` is unusable).
    static std::optional<Error> Decode(std::string_view bytes, Replay& replay);

    /// Why this game cannot play a replay of `header` (another game version or other content),
    /// or nothing when it can.
    static std::optional<std::string> Refusal(const ReplayHeader& header, std::uint64_t contentHash);
};
