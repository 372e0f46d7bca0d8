#pragma once
// Plays a replay back through the real input path: in place of every other input back end it
// puts each tick's recorded input into the Input (and its focus changes into the engine, its
// screen size into `screen`), restores the generators and the clock as the run's scene is
// built, checks the state hash each second and at the end, and then quits the engine.
//
// Install with engine.AddSystem and InputSystem::AddBackend (as the only input back end), then
// call Start, which loads the run's scene as the recording did.
#include "app/replay/InputTrack.hpp"
#include "app/replay/Replay.hpp"
#include "app/replay/StateHash.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputBackend.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class ReplayPlayer : public host::EngineSystem, public host::InputBackend {
public:
    /// `screen` sets the screen size the game sees (the null renderer's, headless); `say` tells
    /// the timeline how the playback goes.
    ReplayPlayer(const Replay& replay, std::function<void(host::ScreenSize)> screen,
                 std::function<void(const std::string&)> say);

    /// Sets the screen and loads the run's scene: at once when the recording built it before
    /// any tick, else in the next tick.
    void Start(host::Engine& engine);

    /// True once every tick was played and the final hash compared.
    bool over() const { return over_; }
    /// Ticks played so far.
    std::int64_t played() const { return played_; }
    /// The first tick whose second's hash (or the final hash, or the end) differs from the
    /// recording; nothing while all agree.
    std::optional<std::int64_t> departure() const { return departure_; }
    /// The last tick whose second's hash agreed before the departure (0: none did).
    std::int64_t agreed() const { return agreed_; }
    std::uint64_t finalHash() const { return finalHash_; }

    void Feed(host::Engine& engine, host::Input& input) override;
    void EndFrame(host::Engine& engine) override;
    void SceneEnding(host::Engine& engine) override;
    void SceneBuilding(host::Engine& engine, const std::string& name) override;

private:
    void Depart(std::int64_t tick, const std::string& why);
    void End(host::Engine& engine);

    const Replay& replay_;
    std::function<void(host::ScreenSize)> screen_;
    std::function<void(const std::string&)> say_;
    InputTrackReader reader_;
    ReplayTick tick_;
    StateHash stateHash_;
    bool built_ = false;       // the run's scene was built
    bool startFrame_ = false;  // the next tick is the one that builds it
    bool over_ = false;
    std::int64_t played_ = 0;
    std::optional<std::int64_t> departure_;
    std::int64_t agreed_ = 0;
    std::uint64_t finalHash_ = 0;
};
