/*
 * Lets a run be replayed while it is still going on. Request only notes what to show, after
 * checking that a recording exists; RunPending, called between frames, takes the recording, passes
 * it through the file coding and hands the result to the play callback.
 */
#include "app/replay/RunReplayDesk.hpp"

#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayRecorder.hpp"
#include "platform/log/Log.hpp"

bool RunReplayDesk::Available() {
    if (recorder_ && recorder_->recording()) {
        toldMissing_ = false;
        return true;
    }
    // A session without a recorder (a screenshot, no data folder) has said so already.
    if (!toldMissing_ && recorder_)
        host::Log::Error("the outro offers no replay: this run is not recorded (it is longer than a replay may be)");
    if (!toldMissing_ && !recorder_) host::Log::Info("the outro offers no replay: this session records none");
    toldMissing_ = true;
    return false;
}

bool RunReplayDesk::Request(Show what) {
    if (!Available()) return false;
    // A fatal tick of 0 stands for a ship that was not destroyed, so there is nothing to recap.
    if (what == Show::Recap && recorder_->fatalTick() == 0) {
        host::Log::Error("the outro offers no recap: the ship of this run was not destroyed");
        return false;
    }
    pending_ = what;
    return true;
}

bool RunReplayDesk::RunPending() {
    if (!pending_) return false;
    const Show what = *pending_;
    // Cleared before anything can fail or play, so one request is tried once and not again every
    // frame.
    pending_.reset();
    std::optional<Replay> soFar = recorder_ ? recorder_->SoFar(game_) : std::nullopt;
    if (!soFar) {
        host::Log::Error("the run's replay is gone: it cannot be shown");
        return false;
    }
    Replay replay;
    // A coding error shows up here as a logged offset, before play_ is called.
    if (auto error = ReplayFile::Decode(ReplayFile::Encode(*soFar), replay)) {
        host::Log::Error("the run's replay at byte " + std::to_string(error->offset) + ": " + error->message +
                         "; it cannot be shown");
        return false;
    }
    host::Log::Info(std::string(what == Show::Recap ? "recap" : "watch") + " of the run so far (" +
                    std::to_string(replay.ticks) + " ticks)");
    play_(replay, what);
    return true;
}

bool PlaybackReplays::Request(Show /*what*/) {
    host::Log::Info("a replay is being played: the replay buttons in it show nothing");
    return true;
}
