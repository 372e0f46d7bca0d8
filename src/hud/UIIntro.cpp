/*
 * Plays the mission title when the level enters its start state, and the end of that routine is
 * what moves the level on to the waves. DelayedText runs through type-on, decode, hold and the
 * removal of the bars, all timed from one running due time. The finish uses a separate routine
 * that brings the bars back after a delay.
 */
#include "hud/UIIntro.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "hud/MissionText.hpp"
#include "hud/ScrambleText.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <vector>

using scramble::Characters;
using scramble::Scrambled;
using scramble::WaitUntil;

void UIIntro::OnCreate() {
    if (host::Entity* title = text_IntroText.Get()) text_ = title->Get<host::Text>();
}

void UIIntro::OnActivate() {
    Service<LevelEvents>().OnLevelFinish.Subscribe<&UIIntro::LevelFinish>(this);
    Service<LevelEvents>().OnNewLevelCreate.Subscribe<&UIIntro::GetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Subscribe<&UIIntro::CheckLevelState>(this);
}

void UIIntro::OnDeactivate() {
    Service<LevelEvents>().OnLevelFinish.Unsubscribe<&UIIntro::LevelFinish>(this);
    Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&UIIntro::GetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&UIIntro::CheckLevelState>(this);
}

void UIIntro::GetLevel(Level* level) { level_ = level; }

void UIIntro::CheckLevelState(LevelStates state) {
    if (state != LevelStates::start) return;
    StartRoutine(DelayedText(MissionText::Title(Service<PrefsManager>(), "Start")));
}

void UIIntro::LevelFinish(bool /*outcome*/) { StartRoutine(Delay(FinishBarsDelay)); }

host::Routine UIIntro::Delay(float delay) {
    co_await host::WaitForSeconds{delay};
    SetBarsTrigger("ShowLines");
}

// textLine is taken by value so that it lives in the routine's frame: line holds views into it
// across every wait, so it must stay unchanged until the decode is over.
host::Routine UIIntro::DelayedText(std::string textLine) {
    const std::vector<std::string_view> line = Characters(textLine);
    const std::size_t length = line.size();
    host::Random& random = scene().System<host::RenderWorld>().visualRandom();
    const host::Clock& time = clock();
    double due = time.time;

    for (std::size_t i = 0; i < length; ++i) {  // type-on: i random characters
        Show(Scrambled(line, 0, i, random));
        co_await WaitUntil{time, due += StepTime};
    }
    for (int i = 0; i < DecodeSteps; ++i) {  // decode: the real characters before position i
        // The cap keeps the index within titles shorter than DecodeSteps.
        Show(Scrambled(line, std::min(static_cast<std::size_t>(i), length), length, random));
        co_await WaitUntil{time, due += StepTime};
    }
    Show(textLine);
    co_await WaitUntil{time, due += TitleTime};

    SetBarsTrigger("RemoveLines");
    if (host::Entity* title = text_IntroText.Get()) title->SetActive(false);
    // The waves wait until BarsTime has passed after the trigger.
    co_await WaitUntil{time, due += BarsTime};

    // A level announced through GetLevel gets the state itself; without one the state event is
    // raised directly, so listeners still hear of the waves.
    if (level_)
        level_->SetState(LevelStates::waves);
    else
        Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
}

void UIIntro::SetBarsTrigger(std::string_view trigger) {
    // A missing panel or animator only drops the bars' effect; the title routine goes on to the
    // waves all the same.
    host::Entity* panel = panel_CinematicEffect.Get();
    if (!panel) return;
    if (auto* animator = panel->Get<host::Animator>()) animator->SetTrigger(trigger);
}

void UIIntro::Show(std::string line) {
    if (text_) text_->text = std::move(line);
}
