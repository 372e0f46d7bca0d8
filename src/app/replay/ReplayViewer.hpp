#pragma once
// A replay played in a window: the window's render and audio, its frames slowed down or sped up
// (0.5x to 4x) or held still (paused), and a skip that runs the ticks undrawn until the level's
// boss comes. The window's own input never reaches the game, whose input is the replay's: it
// feeds the viewer's keys instead, on an engine of their own (so its focus changes and its quit
// are the viewer's too).
//
//   Space, Enter, a click   pause / go on          +, Up      twice as fast (at most 4x)
//   Right                   skip to the boss       -, Down    half as fast (at least 0.5x)
//   Escape, closing         stop
#include "app/Backends.hpp"
#include "core/GameTypes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"

#include <memory>

class ReplayPlayer;

class ReplayViewer : public Backends {
public:
    ReplayViewer(std::unique_ptr<Backends> window, host::Engine& game);
    ~ReplayViewer() override;
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

    /// The playback whose end stops a skip.
    void Watch(const ReplayPlayer* player) { player_ = player; }

    host::RenderBackend& render() override { return window_->render(); }
    host::AudioBackend& audio() override { return window_->audio(); }
    bool shown() const override { return window_->shown(); }
    bool headless() const override { return false; }
    /// The window's frame, scaled by the speed (0 while paused); a skip's ticks run in here.
    float NextFrameDelta(bool drew) override;

    float speed() const { return speed_; }
    bool paused() const { return paused_; }

    static constexpr float kSlowest = 0.5f, kFastest = 4.0f;
    /// Ticks a skip runs between two drawn frames: ten seconds of game time.
    static constexpr int kSkipTicksPerFrame = 600;

    /// Hub handler: the level's state, to know when the boss comes.
    void StateChanged(LevelStates state);

private:
    void ReadKeys();
    void Skip();

    std::unique_ptr<Backends> window_;
    host::Engine& game_;
    host::Engine keys_;  // runs only the input phase of the viewer's own keys
    host::InputSystem keyInput_;
    const ReplayPlayer* player_ = nullptr;
    float speed_ = 1;
    bool paused_ = false, skipping_ = false, bossCame_ = false;
};
