/*
 * Turns a back key press or a loss of focus into a click on its own entity, provided the last
 * announced state is one of play. That state arrives by event and is kept, so before the first
 * announcement the initial `initializing` holds back both triggers.
 */
#include "hud/UIPauseButton.hpp"

#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/PointerClick.hpp"

bool UIPauseButton::InPlay(LevelStates state) {
    return state == LevelStates::waves || state == LevelStates::boss || state == LevelStates::end;
}

void UIPauseButton::OnActivate() { Service<LevelEvents>().OnStateUpdate.Subscribe<&UIPauseButton::GetLevelState>(this); }

void UIPauseButton::OnDeactivate() { Service<LevelEvents>().OnStateUpdate.Unsubscribe<&UIPauseButton::GetLevelState>(this); }

void UIPauseButton::GetLevelState(LevelStates state) { levelState_ = state; }

void UIPauseButton::OnFrame() {
    const host::Input* input = engine().Find<host::Input>();
    if (input && input->backPressed()) Press();
}

void UIPauseButton::OnFocusChanged(bool focused) {
    // Regaining focus sends no click.
    if (!focused) Press();
}

void UIPauseButton::Press() {
    if (InPlay(levelState_)) host::SendPointerClick(entity());
}
