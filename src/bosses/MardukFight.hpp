#pragma once
// Marduk's fight, on the boss entity beside Boss, Health and Marduk. After the entry it plays
// the phases of its table (BossPhase.hpp) while sectors stand; the template's are
//   Barrage  the stage's number of turrets of every living sector fire (a run that ends starts
//            again); each drone silo launches the stage's drones every `droneInterval` s.
//   Lasers   the laser silos of the living sectors fire in turn (A, B, C), each `laserStagger`
//            s after the one before; the turrets are silent.
//   Swarm    every drone silo launches a burst of the stage's `swarmDrones`, `swarmSpacing` s
//            apart.
// Each lasts its row's `length` and `more`, then the turrets, the lasers and the launches stop
// and it rests `rest`. Its phases fire no shots of their own: the stage says what the turrets fire.
// A sector falls when its entity goes inactive (its Health). Each loss moves the fight to the
// next stage of `stages` (by sectors lost), which applies at once: turrets firing switch to the
// new document, turrets it arms join in, lasers sweep as the stage says, drones come as it says.
// The stages are no phases: a loss comes at any moment and changes the phase playing. When the
// third falls the cycle stops wherever it is and the last phase, Core, begins: the shutter
// opens, the core cannon fires without pause (restarted as each run ends) and the boss's own
// Health becomes vulnerable.
//
// The boss's own health is the fortress: while sectors stand it is kept at the core's share
// (its difficulty-scaled maximum less the sectors') plus what the living sectors have left, so
// the health bar and the damage spots fall with the sectors. Deactivated with its health at 0 or
// below (its death), it reports ACH_MARDUK_DEFEATED and its drones burn out.
#include "bosses/BossPhase.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class Entity;
class PatternEmitter;
}  // namespace host
class Boss;
class DroneSilo;
class Health;
class LaserSilo;
class Marduk;

/// How the fortress fights with a number of sectors lost.
struct MardukStage {
    /// Pattern document of the turrets, and how many of each sector's fire (the first ones).
    std::string turretDocument;
    int turrets = 2;
    /// Barrage: seconds between launches, drones of each silo per launch.
    float droneInterval = 4;
    int dronesPerLaunch = 1;
    /// Swarm: drones of each silo.
    int swarmDrones = 2;
    /// Laser sweep, degrees either side, and seconds per swing.
    float laserSweep = 0;
    float laserSweepPeriod = 4;
};

class MardukFight : public host::Component {
public:
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    using Phase = BossPhase<MardukFight>;

    State state = State::Idle;
    /// The cycle while sectors stand, played in order from `phase` (the template's table).
    std::vector<Phase> phases;
    /// Index in `phases` of the phase playing now (before the combat: the one it begins with).
    std::size_t phase = 0;
    /// By sectors lost: 0, 1, 2.
    std::array<MardukStage, 3> stages;
    /// Lasers: seconds between one sector's laser and the next one's.
    float laserStagger = 1.5f;
    /// Swarm: seconds between the drones of a silo's burst.
    float swarmSpacing = 0.4f;
    /// Fires in the Core phase, restarted whenever its run ends.
    host::PatternEmitter* coreCannon = nullptr;
    /// Closed over the core until the Core phase.
    host::Entity* coreShutter = nullptr;
    /// Burnt plates shown in each sector's place (A, B, C) as it falls; may be null.
    std::array<host::Entity*, 3> sectorWrecks{};

    void OnCreate() override;
    /// The combat start, the sector watch, the core cannon and the health of the fortress.
    void OnFrame() override;
    /// Reports the achievement and recalls the drones when Marduk was destroyed.
    void OnDeactivate() override;

    /// Sectors lost so far.
    int lost() const { return lost_; }
    /// The phase playing: its row's name, or "Core" once the last sector fell.
    std::string_view phaseName() const { return core_ ? std::string_view("Core") : CurrentPhase(*this); }
    bool coreExposed() const { return core_; }

    // The moves of its phases (BossPhase::move); each plays one phase from its row.
    host::Routine Barrage(const Phase& p);
    host::Routine Lasers(const Phase& p);
    host::Routine Swarm(const Phase& p);
    const MardukStage& stage() const { return stages[static_cast<std::size_t>(lost_ < 3 ? lost_ : 2)]; }

private:
    struct Sector {
        std::string_view name;
        host::Entity* entity = nullptr;
        Health* health = nullptr;
        DroneSilo* drones = nullptr;
        LaserSilo* laser = nullptr;
        std::vector<host::PatternEmitter*> turrets;
        bool standing = true;
    };

    void CollectSectors();
    void CombatStart();
    void SectorWatch();
    void KeepFortressHealth();
    void KeepFiring();
    /// The close of every phase: fires on for `more`, stops everything, rests `rest`.
    host::Routine Close(const Phase& p);
    void EndPhase();
    void FireTurrets();
    /// The sector's turrets that fire at this stage.
    std::span<host::PatternEmitter* const> Armed(const Sector& s) const;
    void ApplyStage();
    void EnterCore();
    host::Routine Launches();

    std::vector<Sector> sectors_;
    int lost_ = 0;
    float coreShare_ = 0;
    bool core_ = false;
    /// A barrage runs: its turrets start again as their runs end.
    bool barrage_ = false;
    host::RoutineHandle cycle_;
    host::RoutineHandle launches_;
    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    Marduk* marduk_ = nullptr;
};
