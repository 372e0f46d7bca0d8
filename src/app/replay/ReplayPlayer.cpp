/*
 * Drives an engine with a recorded run and reports whether it plays out the same. Start loads the
 * recorded scene, SceneBuilding restores the clock, the generators and the input just before that
 * scene is built, and from then on Feed hands over one recorded tick at a time while EndFrame
 * compares state hashes. Playback closes through End, reached from EndFrame once the ticks are
 * used up or from SceneEnding when the scene goes away. Differences go through Depart, which keeps
 * only the first.
 */
#include "app/replay/ReplayPlayer.hpp"

#include "platform/input/Input.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/VisualRandom.hpp"

#include <cstdio>

namespace {
// Sixteen digits padded with zeros, so 255 gives 00000000000000ff; the seventeenth char holds the
// terminator.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}
}  // namespace

// Holds `replay` by reference, so it must outlive the player.
ReplayPlayer::ReplayPlayer(const Replay& replay, std::function<void(host::ScreenSize)> screen,
                           std::function<void(const std::string&)> say)
    : replay_(replay), screen_(std::move(screen)), say_(std::move(say)), reader_(replay.track, replay.header.start) {}

void ReplayPlayer::Start(host::Engine& engine) {
    if (screen_) screen_(replay_.header.start.screen);
    if (replay_.header.loadedInFrame) {
        startFrame_ = true;
        engine.LoadSceneAsync(replay_.header.scene);
    } else {
        engine.LoadScene(replay_.header.scene);
    }
    // Neither built nor pending means the load was refused. Departure 0 places the failure before
    // the first tick.
    if (!built_ && !engine.SceneLoadPending()) {
        if (say_) say_("replay of scene \"" + replay_.header.scene + "\" cannot be played: the game has no such scene");
        departure_ = 0;
        over_ = true;
    }
}

void ReplayPlayer::SceneBuilding(host::Engine& engine, const std::string& name) {
    // Only the recorded scene starts the replay: a scene built before it plays no part.
    if (built_ || name != replay_.header.scene) return;
    built_ = true;
    // Exactly as the recorder found them at this point of the load.
    engine.clock() = replay_.header.clock;
    if (auto* random = engine.Find<host::Random>()) random->Restore(replay_.header.random);
    if (auto* visual = engine.Find<host::VisualRandom>()) visual->Restore(replay_.header.visualRandom);
    if (auto* input = engine.Find<host::Input>()) input->Restore(replay_.header.start.input);
}

void ReplayPlayer::Feed(host::Engine& engine, host::Input& input) {
    // This tick is not counted in played_ and takes nothing from the track, whose first tick is
    // the one after it.
    if (startFrame_) {
        // The tick that builds the scene: the clock as the recording's was in it.
        startFrame_ = false;
        engine.clock() = replay_.header.clock;
        input.Restore(replay_.header.start.input);
        return;
    }
    if (over_ || !reader_.Next(tick_)) return;
    ++played_;
    input.Restore(tick_.input);
    for (bool focus : tick_.focus) engine.SetFocus(focus);
    if (screen_) screen_(tick_.screen);
}

void ReplayPlayer::EndFrame(host::Engine& engine) {
    if (over_ || !built_) return;
    if (played_ > 0 && played_ % Replay::kTicksPerHash == 0) {
        // Hashes are stored from index 0, so at twice kTicksPerHash the one compared is index 1.
        const auto index = static_cast<std::size_t>(played_ / Replay::kTicksPerHash) - 1;
        if (index < replay_.secondHashes.size()) {
            if (stateHash_.Of(engine) != replay_.secondHashes[index])
                Depart(played_, "the state hash of second " + std::to_string(index + 1) + " differs");
            else if (!departure_)
                agreed_ = played_;
        }
    }
    if (played_ < replay_.ticks) return;
    // The recording left the scene during its last tick: a playback still in it has departed.
    if (replay_.end == ReplayEnd::SceneLeft)
        Depart(played_, "the run's scene goes on after tick " + std::to_string(played_) + ", where the recording left it");
    End(engine);
}

// Agrees only if the recording also ended by leaving the scene, and after exactly this many ticks.
void ReplayPlayer::SceneEnding(host::Engine& engine) {
    if (over_ || !built_) return;
    if (replay_.end != ReplayEnd::SceneLeft || played_ != replay_.ticks)
        Depart(played_, "the run's scene ends at tick " + std::to_string(played_) + ", in the recording " +
                            (replay_.end == ReplayEnd::SceneLeft ? "at tick " + std::to_string(replay_.ticks)
                                                                 : std::string("it does not")));
    End(engine);
}

// Later calls are ignored, so the reported span stays the earliest: with agreed_ at 120 and `tick`
// at 180 it reads from 121 to 180.
void ReplayPlayer::Depart(std::int64_t tick, const std::string& why) {
    if (departure_) return;
    departure_ = tick;
    if (say_)
        say_("replay departs from the recording between tick " + std::to_string(agreed_ + 1) + " and tick " +
             std::to_string(tick) + ": " + why);
}

void ReplayPlayer::End(host::Engine& engine) {
    over_ = true;
    finalHash_ = stateHash_.Of(engine);
    // Compared before the summary, so a difference found only here still changes the verdict
    // below.
    if (finalHash_ != replay_.finalHash) Depart(played_, "the final state hash differs");
    if (say_)
        say_("replay " + std::string(departure_ ? "departed" : "played the same game") + ": " + std::to_string(played_) +
             " of " + std::to_string(replay_.ticks) + " ticks, final state hash " + Hex(finalHash_) + " (recorded " +
             Hex(replay_.finalHash) + ")");
    engine.Quit();
}
