#pragma once
// The level scene's prompt that asks a new player, once, which control type to use. It moves the
// level run from `initializing` to `start`: before its first frame on a profile that has chosen
// before (and hides itself at once), or after the player's choice on a new profile. The run must
// have been announced before this component's first frame (the level manager's first frame
// comes first in the scene).
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

namespace host {
class Button;
}

class FirstControlSelect : public host::Component {
public:
    /// Chooses Relative (set in the scene; lives as long as this component).
    host::Button* relative = nullptr;
    /// Chooses Absolute (set in the scene; lives as long as this component).
    host::Button* absolute = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;
    /// The start step (see the class comment).
    void OnFirstFrame() override;

    /// Handler of LevelEvents.OnNewLevelCreate: keeps the run.
    void GetLevel(Level* level);
    /// Stores the choice (the control type with its announcement, then the chosen flag), moves
    /// the run to `start` and hides the prompt.
    void Choose(ControlType type);

private:
    Level* level_ = nullptr;
};
