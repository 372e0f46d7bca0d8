#pragma once
// Pauses, resumes and restarts the level. Pause is only a time scale of 0: routines that wait on
// game time stop and game-time deltas are 0, while per-frame hooks go on. The pause menu's
// buttons are bound to the operations "Pause", "Unpause" and "RestartLevel" in the scene.
// Losing the application focus during play (`waves`, `boss`, `end`) pauses too.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

class PauseControl : public host::Component {
public:
    PauseControl();

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFocusChanged(bool focused) override;

    /// Handler of LevelEvents.OnStateUpdate: keeps the state.
    void GetLevelState(LevelStates state);

    /// Time scale 0.
    void Pause();
    /// Time scale 1.
    void Unpause();
    /// Time scale 1, then the scene that is loaded now is loaded again (at the end of the frame
    /// when called during one).
    void RestartLevel();

    LevelStates levelState() const { return levelState_; }

private:
    LevelStates levelState_ = LevelStates::initializing;
};
