/*
 * Back key and focus loss both lead to Press, which clicks the button only if the last state heard
 * from OnStateUpdate is one of play. Before the first such event the state is `initializing`, so
 * nothing is pressed.
 */
#include "hud/UI_PauseButton.hpp"

#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/PointerClick.hpp"

bool UI_PauseButton::InPlay(LevelStates state) {
    return state == LevelStates::waves || state == LevelStates::boss || state == LevelStates::end;
}

void UI_PauseButton::OnActivate() { LevelEvents::OnStateUpdate.Subscribe<&UI_PauseButton::GetLevelState>(this); }

void UI_PauseButton::OnDeactivate() { LevelEvents::OnStateUpdate.Unsubscribe<&UI_PauseButton::GetLevelState>(this); }

void UI_PauseButton::GetLevelState(LevelStates state) { levelState_ = state; }

void UI_PauseButton::OnFrame() {
    const host::Input* input = engine().Find<host::Input>();
    if (input && input->backPressed()) Press();
}

void UI_PauseButton::OnFocusChanged(bool focused) {
    // Regaining focus sends no click, so coming back does not press the button again.
    if (!focused) Press();
}

void UI_PauseButton::Press() {
    if (InPlay(levelState_)) host::SendPointerClick(entity());
}
