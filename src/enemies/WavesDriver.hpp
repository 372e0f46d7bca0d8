#pragma once
// Runs the wave builder (WavesControl on the same entity) in the level's `waves` state. When
// `waves` is announced it builds a wave announcing the run's waves left at that moment; every
// frame it counts the wave's records down and releases each ship on the frame it falls due
// (and announces the spawn, so the run counts it); once the wave is finished it waits
// `breather` seconds of game time and builds the next one. As the enemy spawner's passes use up
// the run's waves, the banner counts down ("Waves left:27" ... "Final wave!").
//
// Any other state stops it: ships not yet released stay inactive, released ones fly on.
// A ship that escapes counts as dead: the enemy reports it on leaving the view.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

class Level;
class WavesControl;

class WavesDriver : public host::Component {
public:
    /// Seconds of game time between the end of one wave and the start of the next.
    float breather = 4;

    void OnActivate() override;
    void OnDeactivate() override;

    void SetLevel(Level* level) { level_ = level; }
    void CheckForLevelState(LevelStates state);
    /// True while it drives waves.
    bool driving() const { return static_cast<bool>(drive_); }

private:
    host::Routine Drive();
    /// Counts every record down once and releases the ones that fell due in this frame.
    void ReleaseDueShips();

    Level* level_ = nullptr;
    WavesControl* waves_ = nullptr;
    host::RoutineHandle drive_;
};
