#pragma once
// The boss practice: a chooser over the level lists the bosses that exist (one button per boss
// template, set up by the scene data) or, when there is none, says so. Fight(name) closes the
// chooser and, once the run has reached `waves` (the intro is over), brings the chosen boss in
// at `spawnPoint` and moves the run to `boss`. The run is the level manager's, at the stored
// difficulty, so the boss fights as it would in a level.
#include "core/GameTypes.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>

class BossPractice : public host::Component {
public:
    /// The chooser's panel, hidden once a boss is chosen (set in the scene).
    host::EntityRef chooser;
    /// Where the boss appears (world units): beyond the right edge, so it enters the view.
    host::Vec3 spawnPoint{12, 0, 0};

    void OnActivate() override;
    void OnDeactivate() override;

    void Fight(std::string bossTemplate);
    /// Handlers of LevelEvents.OnNewLevelCreate (keeps the run) and OnStateUpdate.
    void GetLevel(Level* level);
    void StateChanged(LevelStates state);
    const std::string& chosen() const { return chosen_; }

private:
    void Bring();

    Level* level_ = nullptr;
    std::string chosen_;
    bool waves_ = false;
    bool brought_ = false;
};
