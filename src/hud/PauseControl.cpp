/*
 * Pauses by setting the engine clock's time scale to 0, through operations exposed by name or on
 * losing focus.
 */
#include "hud/PauseControl.hpp"

#include "core/LevelEvents.hpp"
#include "hud/UIPauseButton.hpp"
#include "platform/engine/Engine.hpp"

PauseControl::PauseControl() {
    Expose("Pause", &PauseControl::Pause);
    Expose("Unpause", &PauseControl::Unpause);
    Expose("RestartLevel", &PauseControl::RestartLevel);
}

void PauseControl::OnActivate() { Service<LevelEvents>().OnStateUpdate.Subscribe<&PauseControl::GetLevelState>(this); }

void PauseControl::OnDeactivate() { Service<LevelEvents>().OnStateUpdate.Unsubscribe<&PauseControl::GetLevelState>(this); }

void PauseControl::GetLevelState(LevelStates state) { levelState_ = state; }

// Acts only on losing focus; when it returns, the game stays paused until Unpause() is called.
void PauseControl::OnFocusChanged(bool focused) {
    if (!focused && UIPauseButton::InPlay(levelState_)) Pause();
}

void PauseControl::Pause() { engine().clock().timeScale = 0; }

void PauseControl::Unpause() { engine().clock().timeScale = 1; }

void PauseControl::RestartLevel() {
    // The clock is the engine's, not the scene's, so time is restarted here explicitly.
    engine().clock().timeScale = 1;
    engine().ReloadScene();
}
