#pragma once
// A laser silo that fires its cannon's beam: `Fire(delay)` waits `delay` seconds, shows the
// charge glow for `chargeTime` (the player's warning), then switches the cannon's laser on for
// `fireTime` seconds. While the beam is on the cannon swings `sweepAngle` degrees up and down
// about straight left, once every `sweepPeriod` seconds (0: the beam stays straight); a change
// of `sweepAngle` applies at once. Then the beam goes off and the cannon turns straight again.
// Everything stops with the silo's entity.
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

namespace host {
class Entity;
}
class LaserTurretControl;

class LaserSilo : public host::Component {
public:
    /// The laser turret whose beam this silo fires.
    LaserTurretControl* cannon = nullptr;
    /// The entity the sweep turns (the cannon that carries the turret); null: the turret's own.
    host::Entity* mount = nullptr;
    /// Shown while charging; may be null.
    host::Entity* chargeGlow = nullptr;
    float chargeTime = 1;
    float fireTime = 4;
    /// Degrees either side of straight left; 0 for a fixed beam.
    float sweepAngle = 0;
    /// Seconds of one swing up and down and back.
    float sweepPeriod = 4;

    /// Charges and fires once, after `delay` seconds; a shot in progress is replaced.
    void Fire(float delay);
    /// Beam off, glow off, cannon straight; a pending shot is dropped.
    void Stop();
    bool charging() const { return charging_; }
    bool firing() const;

    void OnDeactivate() override;

private:
    host::Routine Shot(float delay);
    void Straighten();
    host::Entity* Mount() const;

    host::RoutineHandle shot_;
    bool charging_ = false;
};
