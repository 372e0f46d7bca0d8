#pragma once
// Presses the on-screen pause button on its own entity by itself, exactly as a tap would, when
// the back key goes down or the application loses focus during play (`waves`, `boss`, `end`).
// It still sees the back key while the game is paused; what a second press does is up to what
// the button's click is bound to. A menu opened over it that goes back on the back key (the
// level's pause menu, through its FocusNavigator) takes the key before this sees it.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

class UIPauseButton : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnFocusChanged(bool focused) override;

    /// Handler of LevelEvents.OnStateUpdate: keeps the state.
    void GetLevelState(LevelStates state);

    /// True in the states of play: `waves`, `boss` and `end`.
    static bool InPlay(LevelStates state);

private:
    void Press();

    LevelStates levelState_ = LevelStates::initializing;
};
