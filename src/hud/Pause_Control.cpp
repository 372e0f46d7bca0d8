/*
 * Remembers the last announced level state and steers the engine clock's time scale, so a loss of
 * focus pauses only during play.
 */
#include "hud/Pause_Control.hpp"

#include "core/LevelEvents.hpp"
#include "hud/UI_PauseButton.hpp"
#include "platform/engine/Engine.hpp"

Pause_Control::Pause_Control() {
    Expose("Pause", &Pause_Control::Pause);
    Expose("Unpause", &Pause_Control::Unpause);
    Expose("RestartLevel", &Pause_Control::RestartLevel);
}

void Pause_Control::OnActivate() { LevelEvents::OnStateUpdate.Subscribe<&Pause_Control::GetLevelState>(this); }

void Pause_Control::OnDeactivate() { LevelEvents::OnStateUpdate.Unsubscribe<&Pause_Control::GetLevelState>(this); }

void Pause_Control::GetLevelState(LevelStates state) { levelState_ = state; }

void Pause_Control::OnFocusChanged(bool focused) {
    // Regaining focus does not resume; that takes Unpause or RestartLevel.
    if (!focused && UI_PauseButton::InPlay(levelState_)) Pause();
}

void Pause_Control::Pause() { engine().clock().timeScale = 0; }

void Pause_Control::Unpause() { engine().clock().timeScale = 1; }

void Pause_Control::RestartLevel() {
    // The scale belongs to the engine's clock, not to this component, so it is restored explicitly
    // before the reload.
    engine().clock().timeScale = 1;
    engine().ReloadScene();
}
