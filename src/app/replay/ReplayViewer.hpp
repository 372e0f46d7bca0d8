#pragma once
// A replay played in a window: the window's render and audio, its frames slowed down or sped up
// (0.5x to 4x) or held still (paused), and a skip that runs the ticks undrawn until the level's
// boss comes. The window's own input never reaches the game, whose input is the replay's: it
// feeds the viewer's keys instead, on an engine of their own (so its focus changes and its quit
// are the viewer's too).
//
//   Space, Enter, a tap     pause / go on          +, Up      twice as fast (at most 4x)
//   Right                   skip to the boss       -, Down    half as fast (at least 0.5x)
//   Escape, closing, Back   stop                   a press held kHoldToLeave   stop
//
// A caption at the foot of the screen says so in the player's language: for the first
// kCaptionSeconds of a playback and all the while it is paused.
//
// As a death recap it plays only the last seconds before the ship's fatal hit: the ticks before
// them run undrawn, the rest at kRecapSpeed up to the fatal tick exactly, where the picture
// holds kHoldSeconds on the circled, named cause (ReplayOverlay) before the playback stops.
// A tap, Space or Enter skips to the fatal hit, and on it stops; Escape or a held press stops at
// once. Its caption says that it is slow motion, and how to skip.
#include "app/Backends.hpp"
#include "app/replay/FatalHit.hpp"
#include "app/replay/ReplayOverlay.hpp"
#include "core/GameTypes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ReplayPlayer;

class ReplayViewer : public Backends {
public:
    ReplayViewer(std::unique_ptr<Backends> window, host::Engine& game);
    ~ReplayViewer() override;
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;

    /// The playback whose end stops a skip.
    void Watch(const ReplayPlayer* player) { player_ = player; }
    /// Makes this a death recap of the playback (set with Watch) whose ship takes its fatal hit in
    /// `fatalTick`.
    void Recap(std::int64_t fatalTick);
    /// Where a recap tells the timeline where it starts and what it holds on.
    void Tell(std::function<void(const std::string&)> say) { say_ = std::move(say); }

    /// The tick after which a recap starts to draw (the ticks up to it run undrawn):
    /// kRecapSeconds of ticks before the fatal one, or the start of the run.
    static std::int64_t RecapStart(std::int64_t fatalTick);

    host::RenderBackend& render() override { return overlay_; }
    host::AudioBackend& audio() override { return window_->audio(); }
    bool shown() const override { return window_->shown(); }
    bool headless() const override { return window_->headless(); }
    /// The window's frame, scaled by the speed (0 while paused); a skip's ticks run in here.
    float NextFrameDelta(bool drew) override;

    float speed() const { return speed_; }
    bool paused() const { return paused_; }
    /// What the caption says now (empty for none).
    const std::string& caption() const { return overlay_.caption(); }

    static constexpr float kSlowest = 0.5f, kFastest = 4.0f;
    /// Ticks a skip runs between two drawn frames: ten seconds of game time.
    static constexpr int kSkipTicksPerFrame = 600;
    /// Seconds of game time a recap shows before the fatal hit, and the pace it shows them at.
    static constexpr double kRecapSeconds = 5.0;
    static constexpr float kRecapSpeed = 0.3f;
    /// Real seconds a recap holds on the fatal hit.
    static constexpr float kHoldSeconds = 2.5f;
    /// Real seconds a press is held to stop the playback; a shorter one is a tap.
    static constexpr float kHoldToLeave = 0.6f;
    /// Real seconds the caption shows at the start of a playback.
    static constexpr float kCaptionSeconds = 4.0f;
    /// Hub handler: the level's state, to know when the boss comes.
    void StateChanged(LevelStates state);

private:
    struct RecapState {
        explicit RecapState(host::Engine& game) : fatal(game) {}
        FatalHit fatal;
        std::int64_t fatalTick = 0;
        bool drawing = false;  // the ticks before the recap have run
        bool skip = false;     // asked to go straight to the fatal hit
        std::optional<float> held;  // real seconds held on the fatal hit, once there
    };

    void ReadKeys(float real);
    /// Leaves on a held press; true when a press shorter than that ended (a tap).
    bool Tapped(const host::Input& keys, float real);
    void ShowCaption(float real);
    void Skip();
    float RecapFrame(float real);
    /// Runs the game's ticks undrawn until `tick` has run (or the playback ends).
    void RunUntil(std::int64_t tick);

    std::unique_ptr<Backends> window_;
    host::Engine& game_;
    ReplayOverlay overlay_;
    host::Engine keys_;  // runs only the input phase of the viewer's own keys
    host::InputSystem keyInput_;
    const ReplayPlayer* player_ = nullptr;
    float speed_ = 1;
    bool paused_ = false, skipping_ = false, bossCame_ = false;
    float pressedFor_ = 0, shownFor_ = 0;  // real seconds
    std::optional<RecapState> recap_;
    std::function<void(const std::string&)> say_;
};
