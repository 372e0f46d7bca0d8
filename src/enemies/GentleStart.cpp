/*
 * Decides on the first frame whether the run is gentle, then lets the first `waves` announcement
 * start a single timed routine. That routine alone ends the gentle phase and marks the profile, so
 * one cut short leaves no mark.
 */
#include "enemies/GentleStart.hpp"

#include "core/LevelEvents.hpp"
#include "constants/Tags.hpp"
#include "core/PrefsManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace {
// A new profile's difficulty: a won level raises it, so a profile above it has won a level.
constexpr float kFreshDifficulty = 0.01f;
}  // namespace

const GentleStart* GentleStart::Find(const host::Scene& scene) {
    const host::Entity* controller = scene.FindWithTag(k::Tags::GAME_CONTROLLER);
    return controller ? controller->Get<GentleStart>() : nullptr;
}

void GentleStart::OnActivate() { Service<LevelEvents>().OnStateUpdate.Subscribe<&GentleStart::CheckForLevelState>(this); }

void GentleStart::OnDeactivate() { Service<LevelEvents>().OnStateUpdate.Unsubscribe<&GentleStart::CheckForLevelState>(this); }

void GentleStart::OnFirstFrame() {
    gentle_ = !Service<PrefsManager>().FirstMinutePlayed() && Service<PrefsManager>().Difficulty() <= kFreshDifficulty;
    if (gentle_)
        host::Log::Info("gentle start: formations at 1/" + std::to_string(pace) + " pace for " + std::to_string(seconds) +
                        " s, no fire from ships seen in the first " + std::to_string(holdFire) + " s");
}

void GentleStart::CheckForLevelState(LevelStates state) {
    // `started_` keeps later `waves` announcements from starting a second routine while the first
    // still runs.
    if (state != LevelStates::waves || started_ || !gentle_) return;
    started_ = true;
    StartRoutine(FirstMinute());
}

host::Routine GentleStart::FirstMinute() {
    holding_ = true;
    // The two waits add up to `seconds`: 60 and a holdFire of 10 give 10 + 50, while a holdFire of
    // 90 gives 60 + 0, so the ships never hold fire beyond the gentle phase.
    co_await host::WaitForSeconds{std::min(holdFire, seconds)};
    holding_ = false;
    co_await host::WaitForSeconds{std::max(seconds - holdFire, 0.0f)};
    gentle_ = false;
    Service<PrefsManager>().SetFirstMinutePlayed();
}
