#include "app/replay/ReplayViewer.hpp"

#include "app/replay/ReplayPlayer.hpp"
#include "core/LevelEvents.hpp"
#include "platform/engine/TickLoop.hpp"
#include "platform/log/Log.hpp"

#include <algorithm>
#include <string>

ReplayViewer::ReplayViewer(std::unique_ptr<Backends> window, host::Engine& game)
    : window_(std::move(window)), game_(game), keyInput_(keys_) {
    window_->AddInput(keyInput_);
    game_.Service<LevelEvents>().OnStateUpdate.Subscribe<&ReplayViewer::StateChanged>(this);
}

ReplayViewer::~ReplayViewer() { game_.Service<LevelEvents>().OnStateUpdate.Unsubscribe<&ReplayViewer::StateChanged>(this); }

void ReplayViewer::StateChanged(LevelStates state) {
    if (state == LevelStates::boss) bossCame_ = true;
}

float ReplayViewer::NextFrameDelta(bool drew) {
    const float real = window_->NextFrameDelta(drew);
    ReadKeys();
    if (skipping_) {
        Skip();
        return 0;
    }
    return paused_ ? 0 : real * speed_;
}

void ReplayViewer::ReadKeys() {
    keys_.Frame(0);
    const host::Input& keys = keyInput_.input();
    if (keys_.quitRequested() || keys.backPressed()) {
        game_.Quit();
        return;
    }
    if (keys.confirmPressed() || keys.pointerPressed()) {
        paused_ = !paused_;
        host::Log::Info(paused_ ? "replay paused" : "replay goes on");
    }
    int step = keys.adjustment();
    if (keys.navigation().y > 0) step = 1;
    if (keys.navigation().y < 0) step = -1;
    if (step != 0) {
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
        if (bossCame_ || game_.quitRequested() || (player_ && player_->over())) {
            skipping_ = false;
            return;
        }
        game_.Frame(host::TickLoop::kTick);
    }
}
