/*
 * Paces a replay by deciding, once a frame, how much time the game gets. NextFrameDelta takes the
 * window's real delta, reads the viewer's keys, sets the caption and then returns a scaled delta,
 * or 0 when the game is paused or its ticks were already run here. Skips and the start of a recap
 * call the game's Frame directly, in batches, so that the window still gets its turn between them.
 * The boss flag that ends a skip comes from the level's state event.
 */
#include "app/replay/ReplayViewer.hpp"

#include "app/replay/ReplayPlayer.hpp"
#include "core/LevelEvents.hpp"
#include "localisation/Localisation.hpp"
#include "platform/engine/TickLoop.hpp"
#include "platform/log/Log.hpp"

#include <algorithm>
#include <string>

ReplayViewer::ReplayViewer(std::unique_ptr<Backends> window, host::Engine& game)
    : window_(std::move(window)), game_(game), overlay_(window_->render(), game), keyInput_(keys_) {
    window_->AddInput(keyInput_);
    game_.Service<LevelEvents>().OnStateUpdate.Subscribe<&ReplayViewer::StateChanged>(this);
}

// The hub was given a pointer to this viewer, so the subscription must end before the viewer does.
ReplayViewer::~ReplayViewer() { game_.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&ReplayViewer::StateChanged>(this); }

void ReplayViewer::StateChanged(LevelStates state) {
    if (state == LevelStates::boss) bossCame_ = true;
}

void ReplayViewer::Recap(std::int64_t fatalTick) {
    recap_.emplace(game_);
    recap_->fatalTick = fatalTick;
    overlay_.MarkRecap(recap_->fatal);
}

std::int64_t ReplayViewer::RecapStart(std::int64_t fatalTick) {
    // The added 0.5 rounds to the nearest tick. At 60 ticks a second this is 300, so a fatal tick
    // of 1000 starts the drawing after tick 700, and one of 120 starts it at 0.
    const auto before = static_cast<std::int64_t>(kRecapSeconds / host::TickLoop::kTick + 0.5);
    return std::max<std::int64_t>(fatalTick - before, 0);
}

void ReplayViewer::RunUntil(std::int64_t tick) {
    // The cap on passes keeps a long run-up from blocking the window; the caller comes back next
    // frame and goes on from the tick reached.
    for (int i = 0; i < kSkipTicksPerFrame && player_ && player_->played() < tick; ++i) {
        if (game_.quitRequested() || player_->over()) return;
        game_.Frame(host::TickLoop::kTick);
    }
}

// Moves through three phases over many frames: the undrawn run-up, the slow motion (or a skip
// through it), and the hold. A return of 0 means that the game must not advance beyond what
// RunUntil has already run.
float ReplayViewer::RecapFrame(float real) {
    RecapState& r = *recap_;
    const std::int64_t start = RecapStart(r.fatalTick);
    if (!r.drawing) {
        RunUntil(start);
        if (player_ && player_->played() < start && !player_->over()) return 0;
        r.drawing = true;
        if (say_)
            say_("recap draws from tick " + std::to_string(player_ ? player_->played() : 0) + " to the fatal hit in tick " +
                  std::to_string(r.fatalTick));
        return 0;
    }
    if (!r.held) {
        // Either sign is enough: the hit itself was seen, or its tick has been played without one,
        // so a recap cannot run on past its end.
        const bool there = r.fatal.found() || (player_ && player_->played() >= r.fatalTick);
        if (r.skip && !there) {
            RunUntil(r.fatalTick);
            return 0;
        }
        if (!there) {
            // At most one tick a frame, so that the slow motion stops on the fatal tick itself.
            return std::min(real * kRecapSpeed, host::TickLoop::kTick * 0.99f);
        }
        r.held = 0;
        r.skip = false;
        if (say_)
            say_("recap holds on the fatal hit in tick " + std::to_string(player_ ? player_->played() : 0) + ": " +
                  (r.fatal.found() ? r.fatal.found()->cause.name : std::string("no fatal hit")));
        return 0;
    }
    *r.held += real;
    // A skip asked for before the hold was cleared on arrival, so only a new press cuts the hold
    // short.
    if (*r.held >= kHoldSeconds || r.skip) game_.Quit();
    return 0;
}

float ReplayViewer::NextFrameDelta(bool drew) {
    const float real = window_->NextFrameDelta(drew);
    ReadKeys(real);
    ShowCaption(real);
    if (recap_) return RecapFrame(real);
    if (skipping_) {
        Skip();
        return 0;
    }
    return paused_ ? 0 : real * speed_;
}

void ReplayViewer::ShowCaption(float real) {
    shownFor_ += real;
    const char* key = nullptr;
    if (recap_)
        key = recap_->drawing && !recap_->held ? "Recap_SlowMotion" : nullptr;
    else if (paused_)
        key = "Replay_Paused";
    else if (shownFor_ < kCaptionSeconds)
        key = "Replay_Watching";
    overlay_.Caption(key ? Localisation::GetString(key) : std::string());
}

bool ReplayViewer::Tapped(const host::Input& keys, float real) {
    // The count starts anew with each press. Held for 0.4 seconds and released, it is a tap; at
    // 0.6 it quits while still down, and the release no longer counts.
    if (keys.pointerPressed()) pressedFor_ = 0;
    if (keys.pointerHeld()) {
        pressedFor_ += real;
        if (pressedFor_ >= kHoldToLeave) {
            host::Log::Info("replay left by a held press");
            game_.Quit();
        }
        return false;
    }
    return keys.pointerReleased() && pressedFor_ < kHoldToLeave;
}

void ReplayViewer::ReadKeys(float real) {
    // Gives the viewer's own engine a frame without time, so that the input read below is this
    // frame's.
    keys_.Frame(0);
    const host::Input& keys = keyInput_.input();
    if (keys_.quitRequested() || keys.backPressed()) {
        game_.Quit();
        return;
    }
    const bool tapped = Tapped(keys, real);
    if (game_.quitRequested()) return;
    // Reacts to the press, not the release. Holding on still leaves, because Tapped has run before
    // this.
    if (recap_ && (keys.confirmPressed() || keys.pointerPressed())) {
        recap_->skip = true;
        return;
    }
    if (recap_) return;
    if (keys.confirmPressed() || tapped) {
        paused_ = !paused_;
        host::Log::Info(paused_ ? "replay paused" : "replay goes on");
    }
    int step = keys.adjustment();
    if (keys.navigation().y > 0) step = 1;
    if (keys.navigation().y < 0) step = -1;
    if (step != 0) {
        // Steps by factors of two from 1: up gives 2, 4 and then stays at 4, down gives 0.5 and
        // stays there.
        speed_ = std::clamp(step > 0 ? speed_ * 2 : speed_ / 2, kSlowest, kFastest);
        host::Log::Info("replay at " + std::to_string(speed_).substr(0, 3) + "x");
    }
    if (keys.navigation().x > 0 && !bossCame_ && !skipping_) {
        skipping_ = true;
        host::Log::Info("replay skips to the boss");
    }
}

void ReplayViewer::Skip() {
    for (int i = 0; i < kSkipTicksPerFrame; ++i) {
        // Tested before each tick, so a skip ends on the tick that brought the boss and not at the
        // end of the batch.
        if (bossCame_ || game_.quitRequested() || (player_ && player_->over())) {
            skipping_ = false;
            return;
        }
        game_.Frame(host::TickLoop::kTick);
    }
}
