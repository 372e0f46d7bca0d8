#pragma once
// An enemy ship: keeps the velocity its creator gave it, turns along its path, and once visible
// runs its attack cycle: a first delay, a build-up effect at each emitter (0.5 s), its bullet
// patterns (until every emitter's pattern has ended) or 2 s of laser, then 100 s of cooldown and
// round again. A ship that leaves the view alive is reported escaped and switched off.
//
// A ship is armed either with pattern emitters on child entities (`bulletSource`) or, when it
// has no emitter array at all, with a LaserTurretControl on itself or a child.
#include "core/Event.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GentleStart;
class Pools;
namespace host {
class PatternEmitter;
}

class Enemy : public host::Component {
public:
    enum class Types : std::int32_t { Fighter = 0, Frigate = 1, Cruiser = 2, Turret = 3 };
    /// Steps of the attack cycle, for the diagnostic tap below.
    enum class AttackStep { Visible, BuildUp, PatternsStarted, PatternsEnded, LaserOn, LaserOff };

    /// Lowest game difficulty (0 to 1) at which the spawner may choose this template.
    float unlockDifficulty = 0;
    Types type = Types::Fighter;
    /// Set by InitializeShip: whether this ship attacks at all.
    bool willAttack = false;
    /// Per-template switch: the ship attacks only when this and `willAttack` are both true.
    bool allowedToAttack = true;
    /// Template of the effect shown at each emitter before a pattern starts; names its pool.
    std::string buildUpEffect;
    /// shootingPatterns[i] is the document ("patterns/Fighter_1") of bulletSource[i].
    std::vector<std::string> shootingPatterns;
    /// The emitters, on child entities of this ship. Absent (not empty) on a laser ship.
    std::optional<std::vector<host::PatternEmitter*>> bulletSource;
    /// Time base of the first attack's delay, in seconds.
    float rof = 2;

    /// The diagnostic taps of this class, one set per engine: Service<Enemy::Taps>().
    struct Taps {
        /// Every step of every ship's attack cycle as it happens. A diagnostic tap for the headless
        /// timeline and the enemy parade; no game rule listens to it.
        EventOf<void(host::Entity* ship, AttackStep step)> OnAttackStep;
    };
    static std::string_view StepName(AttackStep step);
    static std::string_view TypeName(Types type);

    /// Stores `willAttack` and sets the body's velocity to `direction` (world units per second).
    void InitializeShip(bool willAttack, host::Vec2 direction);

    void OnFirstFrame() override;
    /// Turns the ship so that its local x axis points back along its path; reports an escape
    /// that waited for the ship to clear the view's edge.
    void OnFrame() override;
    /// The attack decision: chooses the first delay and starts AttackCooldown, unless the
    /// ship's attack cycle already runs or the level's gentle start holds fire (GentleStart).
    void OnBecameVisible() override;
    /// Alive: reported escaped (ObjectDestroyed with false) and switched off, once the ship is
    /// half a unit clear of the main camera's view (checked every frame until then): a shaking
    /// camera brushes the edge of a ship coming in, which must not count as gone before it came.
    void OnBecameInvisible() override;
    void OnDeactivate() override;

    /// Waits `timer` seconds of game time, then starts BuildUp.
    host::Routine AttackCooldown(float timer);
    /// A build-up effect under the ship at each emitter, 0.5 s, then LaunchPattern.
    host::Routine BuildUp();
    /// Restarts every emitter and waits until all have ended (or fires the laser for 2 s),
    /// then starts AttackCooldown(100).
    host::Routine LaunchPattern();

    /// The first delay the attack decision would choose now (drawn from the gameplay generator).
    float FirstAttackDelay() const;

private:
    Pools* FindPools();
    bool NearView() const;
    void Escape();

    Pools* pools_ = nullptr;
    const GentleStart* gentle_ = nullptr;
    bool attacking_ = false;  // the attack cycle runs (until the ship is switched off)
    bool leftView_ = false;   // out of view but not yet clear of its edge
    host::Vec3 origPos_;
};
