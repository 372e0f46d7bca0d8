#pragma once
// The outro's replays in a running game (the RunReplays it offers): the recording of the run
// being played, taken as it stands between two frames, round-tripped through the replay file's
// coding (so it plays what a kept file would hold), and handed to `play` to be shown in the
// game's window while the game waits. A request made during a tick is kept until the tick's
// frame is over (RunPending).
//
// In a playback the outro offers the same buttons (so that the recorded taps meet the same
// screen), but a replay is not watched from within a replay: PlaybackReplays answers for it.
#include "app/replay/Replay.hpp"
#include "core/RunReplays.hpp"

#include <functional>
#include <optional>

namespace host {
class Engine;
}
class ReplayRecorder;

class RunReplayDesk : public RunReplays {
public:
    using Play = std::function<void(const Replay& replay, Show what)>;
    /// `recorder` (null: the session records nothing) and `game` outlive the desk.
    RunReplayDesk(host::Engine& game, const ReplayRecorder* recorder, Play play)
        : game_(game), recorder_(recorder), play_(std::move(play)) {}

    bool Available() override;
    bool Request(Show what) override;
    /// Between frames: shows what was requested, if anything; true when something was shown.
    bool RunPending();

private:
    host::Engine& game_;
    const ReplayRecorder* recorder_;
    Play play_;
    std::optional<Show> pending_;
    bool toldMissing_ = false;  // the missing recording was logged (once a run)
};

class PlaybackReplays : public RunReplays {
public:
    bool Available() override { return true; }
    bool Request(Show what) override;
};
