#pragma once
// One recorded run: what it started from, the input of every tick, and the hashes that prove a
// playback is the same game.
#include "app/replay/InputTrack.hpp"
#include "platform/time/Clock.hpp"

#include <cstdint>
#include <string>
#include <vector>

/// What a run starts from. The generators' states and the clock are taken as the run's scene is
/// built, so a playback builds the same scene from the same draws; the profile is every key of
/// the preferences (difficulty, hangar, controls, hints seen, options), the achievements those
/// already unlocked (a toast shows only the first time).
struct ReplayHeader {
    /// ReplayFile::kGameVersion of the game that recorded it.
    std::string gameVersion;
    /// ContentHash::Compute of the recording game: its patterns and templates.
    std::uint64_t contentHash = 0;
    /// The --seed of the session the run was played in.
    std::uint64_t seed = 0;
    /// The scene the run plays, and whether it was loaded at the end of a tick (from a menu)
    /// rather than before the first one (a run started from the command line).
    std::string scene;
    bool loadedInFrame = false;
    host::Clock clock;
    /// Random::State of the gameplay and the visual generators.
    std::string random, visualRandom;
    /// FilePrefsStore::Encode of the profile.
    std::string profile;
    std::vector<std::string> achievements;
    /// The system names of the unlocks not yet shown to the player, oldest first.
    std::vector<std::string> unshown;
    TrackStart start;
};

/// How the recording ended: the run's scene was left (the final hash is taken as its load
/// begins), or the session stopped after the last tick (quit, time up).
enum class ReplayEnd { SceneLeft, Stopped };

struct Replay {
    /// Ticks between two kept state hashes: one a second.
    static constexpr std::int64_t kTicksPerHash = 60;

    ReplayHeader header;
    std::int64_t ticks = 0;
    /// InputTrackWriter bytes of `ticks` ticks.
    std::string track;
    /// The state hash after tick kTicksPerHash, 2 × kTicksPerHash ... (ticks / kTicksPerHash of them).
    std::vector<std::uint64_t> secondHashes;
    ReplayEnd end = ReplayEnd::Stopped;
    std::uint64_t finalHash = 0;
    /// The run's score, and the mission it played ("1"; empty outside a mission).
    int score = 0;
    std::string mission;
    /// The tick (counted from 1) in which the ship took its fatal hit; 0 when it was not destroyed.
    std::int64_t fatalTick = 0;
};
