#pragma once
// Records every run as it is played: from the moment a run's scene (the level or the boss
// practice) is about to be built, it keeps the header (generators, clock, profile,
// input, screen), then, last of the input back ends, the input each tick ended its input phase
// with, a state hash each second, and the final hash when the scene is left or the session
// stops, and the tick of the ship's fatal hit. Each finished replay goes to `keep`. The game never sees it: it draws nothing, raises
// nothing and changes no input.
#include "app/replay/FatalHit.hpp"
#include "app/replay/InputTrack.hpp"
#include "app/replay/Replay.hpp"
#include "app/replay/StateHash.hpp"
#include "core/GameTypes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputBackend.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace host {
class PrefsStore;
class RenderBackend;
}  // namespace host

class ReplayRecorder : public host::EngineSystem, public host::InputBackend {
public:
    using Keep = std::function<void(Replay&&)>;
    /// Install with engine.AddSystem and, after every other input back end, InputSystem::AddBackend.
    ReplayRecorder(host::Engine& engine, const host::PrefsStore& prefs, const host::RenderBackend& render,
                   std::uint64_t seed, std::uint64_t contentHash, Keep keep);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    /// True for the scenes a run plays in.
    static bool IsRunScene(const std::string& name);

    /// Ends a recording that is going on: the session stops after the tick just run.
    void Finish(host::Engine& engine);
    bool recording() const { return replay_.has_value(); }
    /// The tick of the recorded ship's fatal hit; 0 while it lives (or nothing is recorded).
    std::int64_t fatalTick() const { return replay_ ? replay_->fatalTick : 0; }
    /// The run recorded so far, as a replay that stops after the tick just run (call between
    /// ticks); nothing when no run is being recorded. The recording goes on.
    std::optional<Replay> SoFar(host::Engine& engine) const;

    void Feed(host::Engine& engine, host::Input& input) override;
    void EndFrame(host::Engine& engine) override;
    void SceneEnding(host::Engine& engine) override;
    void SceneBuilding(host::Engine& engine, const std::string& name) override;

    // Hub handlers: the mission a run plays, and its score.
    void StateChanged(LevelStates state);
    void ScoreAdded(int points);

private:
    void Close(host::Engine& engine, ReplayEnd end);
    /// The replay of the recording so far, ending so.
    Replay Made(host::Engine& engine, ReplayEnd end) const;

    host::Engine& engine_;
    const host::PrefsStore& prefs_;
    const host::RenderBackend& render_;
    std::uint64_t seed_, contentHash_;
    Keep keep_;
    std::optional<Replay> replay_;
    std::optional<InputTrackWriter> track_;
    ReplayTick tick_;  // one buffer for every tick
    mutable StateHash stateHash_;  // its buffers only: each hash is of the engine alone
    FatalHit fatal_;               // the tick of the ship's destruction goes into the replay
};
