#pragma once
// Switches the music source on its own entity between the level's track and the boss's: the
// boss track while the run is in `boss`, and back to the level track when the run leaves it
// (the win or the loss moves it to `end`). Each switch starts the new track from its beginning,
// looped; the OST component beside the source keeps it muted while the music switch is off,
// whichever track plays.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

#include <string>

class BossMusic : public host::Component {
public:
    /// The clips of the two tracks (set in the scene).
    std::string levelClip;
    std::string bossClip;

    void OnActivate() override;
    void OnDeactivate() override;
    /// Handler of LevelEvents.OnStateUpdate.
    void StateChanged(LevelStates state);

private:
    void Switch(const std::string& clip);
};
