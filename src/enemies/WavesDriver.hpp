#pragma once
// Runs the wave builder (WavesControl on the same entity) in the level's `waves` state. When
// `waves` is announced it builds a wave announcing the run's waves left at that moment; every
// frame it counts the wave's records down and releases each ship on the frame it falls due
// (and announces the spawn, so the run counts it); once the wave is finished it waits
// `breather` seconds of game time and builds the next one. As the enemy spawner's passes use up
// the run's waves, the banner counts down ("Waves left:27" ... "Final wave!").
//
// Between waves the banner keeps counting: whenever the run's waves left fall to or past a
// multiple of five, or to the last one, the count is announced again ("Waves left:25", ...,
// "Final wave!"; "Waves left:14" when two passes in one frame take 16 to 14). A wave that starts
// with the count the banner shows already is built without announcing it again.
//
// A group's ships fall due 0.2 s apart at one entry point, and fly at 1 unit a second: released
// on time they would fly 0.2 units apart, one on top of the other. So a due ship also waits
// until the ship before it in its group is a hull clear of the entry point (`spacing` units more
// than the longer side of its sprite); the group flies in file, in its order. Groups do not wait
// for one another: each group's first ship leaves when it is due.
//
// Any other state stops it: ships not yet released stay inactive, released ones fly on.
// A ship that escapes counts as dead: the enemy reports it on leaving the view.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <limits>

class ShipInWave;

class Level;
class WavesControl;

class WavesDriver : public host::Component {
public:
    /// Seconds of game time between the end of one wave and the start of the next.
    float breather = 4;
    /// World units of space kept between the hulls of a group's ships.
    float spacing = 0.25f;

    void OnActivate() override;
    void OnDeactivate() override;
    /// The banner's count-down between waves.
    void OnFrame() override;

    void SetLevel(Level* level) { level_ = level; }
    void CheckForLevelState(LevelStates state);
    /// True while it drives waves.
    bool driving() const { return static_cast<bool>(drive_); }

private:
    host::Routine Drive();
    /// Counts every record down once and releases the due ones whose entry point is clear.
    void ReleaseDueShips();
    /// Whether `record`'s ship may enter: the ship before it in its group (`before`, null for a
    /// group's first) has entered and is a hull clear of the entry point, or is gone.
    bool EntryClear(const ShipInWave& record, const ShipInWave* before) const;

    /// Announces the run's waves left through the wave builder's banner.
    void Announce(int wavesLeft);

    Level* level_ = nullptr;
    static constexpr int kNothingShown = std::numeric_limits<int>::min();
    int announced_ = kNothingShown;  // the waves left the banner showed last
    WavesControl* waves_ = nullptr;
    host::RoutineHandle drive_;
};
