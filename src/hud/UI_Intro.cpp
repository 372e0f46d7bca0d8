/*
 * Level events drive two routines. Entering `start` runs DelayedText, which types and decodes the
 * title, holds it, removes the bars and finally moves the run to `waves`; a finish runs Delay,
 * which brings the bars back. Play depends on DelayedText reaching its end, so a missing title,
 * panel or animator only skips its own step.
 */
#include "hud/UI_Intro.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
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

void UI_Intro::OnCreate() {
    // Without a title widget text_ stays null and Show does nothing, while the waits run on.
    if (host::Entity* title = text_IntroText.Get()) text_ = title->Get<host::Text>();
}

void UI_Intro::OnActivate() {
    LevelEvents::OnLevelFinish.Subscribe<&UI_Intro::LevelFinish>(this);
    LevelEvents::OnNewLevelCreate.Subscribe<&UI_Intro::GetLevel>(this);
    LevelEvents::OnStateUpdate.Subscribe<&UI_Intro::CheckLevelState>(this);
}

void UI_Intro::OnDeactivate() {
    LevelEvents::OnLevelFinish.Unsubscribe<&UI_Intro::LevelFinish>(this);
    LevelEvents::OnNewLevelCreate.Unsubscribe<&UI_Intro::GetLevel>(this);
    LevelEvents::OnStateUpdate.Unsubscribe<&UI_Intro::CheckLevelState>(this);
}

// The pointer is borrowed and used when the effect ends, so the level must still exist then.
void UI_Intro::GetLevel(Level* level) { level_ = level; }

void UI_Intro::CheckLevelState(LevelStates state) {
    if (state != LevelStates::start) return;
    StartRoutine(DelayedText(MissionText::Title("Start")));
}

void UI_Intro::LevelFinish(bool /*outcome*/) { StartRoutine(Delay(FinishBarsDelay)); }

host::Routine UI_Intro::Delay(float delay) {
    co_await host::WaitForSeconds{delay};
    SetBarsTrigger("ShowLines");
}

host::Routine UI_Intro::DelayedText(std::string textLine) {
    // The views point into textLine, which is a by-value parameter and so lives in the coroutine's
    // frame across the waits.
    const std::vector<std::string_view> line = Characters(textLine);
    const std::size_t length = line.size();
    host::Random& random = scene().System<host::RenderWorld>().visualRandom();
    const host::Clock& time = clock();
    // One due time runs through all the waits: for 10 characters, typing ends 0.3 s after it,
    // decoding at 1.2 s, the title goes at 1.7 s and `waves` follows at 2.7 s.
    double due = time.time;

    for (std::size_t i = 0; i < length; ++i) {  // type-on: i random characters
        Show(Scrambled(line, 0, i, random));
        // If a frame comes at 0.07 s, the step due at 0.06 s does not wait and the next is due at
        // 0.09 s.
        co_await WaitUntil{time, due += StepTime};
    }
    for (int i = 0; i < DecodeSteps; ++i) {  // decode: the real characters before position i
        Show(Scrambled(line, std::min(static_cast<std::size_t>(i), length), length, random));
        co_await WaitUntil{time, due += StepTime};
    }
    Show(textLine);
    co_await WaitUntil{time, due += TitleTime};

    SetBarsTrigger("RemoveLines");
    if (host::Entity* title = text_IntroText.Get()) title->SetActive(false);
    co_await WaitUntil{time, due += BarsTime};

    // With no level received from GetLevel, the new state goes through LevelEvents directly.
    if (level_)
        level_->SetState(LevelStates::waves);
    else
        LevelEvents::UpdateLevelState(LevelStates::waves);
}

void UI_Intro::SetBarsTrigger(std::string_view trigger) {
    host::Entity* panel = panel_CinematicEffect.Get();
    if (!panel) return;
    if (auto* animator = panel->Get<host::Animator>()) animator->SetTrigger(trigger);
}

void UI_Intro::Show(std::string line) {
    if (text_) text_->text = std::move(line);
}
