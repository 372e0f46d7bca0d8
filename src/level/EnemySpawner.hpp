#pragma once
// Fills the level with enemies. When `waves` is announced it starts one spawner routine per
// ship class that has a template unlocked at `gameDifficulty` (fighters, frigates, cruisers).
// Each pass of a routine removes one wave from the level run, waits, picks a formation of its
// class and an unlocked template, and starts the formation's CreatePattern on the spawner:
//
//   class     wait before the formation (s)        speed (world units/s)   repeats while
//   fighters  2 - stored difficulty (read then)    2 or 3                  wavesLeft > 0
//   frigates  10.0 to 14.9 in tenths               0.5 to 0.9 in tenths    wavesLeft > 2
//   cruisers  10.0 to 14.9 in tenths               0.5 to 0.9 in tenths    wavesLeft > 2
//
// so the fighters remove the last waves and the count ends at 0. `boss` stops every routine
// of the spawner (formations still sending ships too) and creates the level's boss, chosen
// by the stored difficulty; any other state only stops them. A second `waves` while the
// routines run starts a second set. Ships already created fly on.
//
// The level's GentleStart (GentleStart::Find) stretches every wait by its pace while a new profile's
// first minute lasts.

// A formation does not start on top of other ships: once drawn, it waits (checking every
// `holdStep` seconds) until its entry area (EnemyPattern::EntryArea, grown by its class's `entryMargin`) is
// clear of live enemy hulls and of the areas of formations still sending ships, and at most
// `maxHold` seconds, after which it comes all the same: a late start, never a lost formation.
// The time a formation waited comes off its class's next wait, so the class keeps its pace.
//
// Each class remembers the formation it used last and draws among its other formations next
// time; a class with a single formation draws it again. All draws come from the gameplay
// generator, so a seeded run repeats.
#include "core/Event.hpp"
#include "core/GameTypes.hpp"
#include "enemies/Enemy.hpp"
#include "platform/physics/Bounds2D.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class EnemyPattern;
class GentleStart;
namespace host {
class Entity;
}

class EnemySpawner : public host::Component {
public:
    /// The difficulty that unlocks ship templates; the pattern difficulty, set before the first
    /// frame.
    float gameDifficulty = 0;
    /// Ship templates of each class (each carries Enemy with its unlockDifficulty) and the
    /// formation entities (each carries EnemyPattern) of that class. Scene data.
    std::vector<std::string> fighters;
    std::vector<host::Entity*> fighterPatterns;
    std::vector<std::string> frigates;
    std::vector<host::Entity*> frigatePatterns;
    std::vector<std::string> cruisers;
    std::vector<host::Entity*> cruisersPatterns;
    /// Boss templates (each carries Boss with its unlockDifficulty), in ascending unlock order.
    std::vector<std::string> bosses;
    /// The name of the formation each class used last ("" before its first formation).
    std::string lastFighterPattern;
    std::string lastFrigatePattern;
    std::string lastCruiserPattern;
    /// The entry wait: room kept around the ships' start points by class (fighters, frigates,
    /// cruisers: about half the class's largest hull), how often the area is checked and the
    /// longest wait (seconds).
    host::Vec2 entryMargin[3] = {{0.6f, 0.4f}, {1.0f, 0.6f}, {1.6f, 0.9f}};
    float holdStep = 0.1f;
    float maxHold = 6;

    /// The diagnostic taps of this class, one set per engine: Service<EnemySpawner::Taps>().
    struct Taps {
        /// A formation starts sending ships: its class, its entity, the ship template and how many.
        /// A diagnostic tap for the headless timeline; no game rule listens to it.
        EventOf<void(Enemy::Types type, host::Entity* formation, std::string_view ship, int count)> OnFormationStart;
        /// The level's boss was created. A diagnostic tap, like OnFormationStart.
        EventOf<void(host::Entity* boss)> OnBossSpawned;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    void GetLevel(Level* level);
    /// `waves`: starts the routines; `boss`: BossSpawn; any other state: stops every routine.
    void StartSpawning(LevelStates state);

    host::Routine FighterSpawner();
    host::Routine FrigateSpawner();
    host::Routine CruiserSpawner();

    /// Stops every routine of the spawner, creates the level's boss at viewport (1.5, 0.5) with
    /// the spawner's rotation and announces the spawn. No boss is unlocked: a warning, nothing.
    void BossSpawn();
    /// At the stored difficulty d: the first boss whose unlockDifficulty equals d exactly, else
    /// one drawn uniformly among those below d; "" when there is none.
    std::string GetLevelBoss();
    /// A template drawn uniformly among those unlocked at `gameDifficulty`; "" when none is.
    std::string GetRandomUnlockedShipOfType(const std::vector<std::string>& enemies);
    /// Whether no live enemy hull (an active entity tagged "Enemy" with an enabled collider) and
    /// no formation still sending ships covers any of `area`.
    bool EntryClear(const host::Bounds2D& area) const;
    /// Seconds the formations started so far waited for their entry areas, all together.
    float heldSeconds() const { return held_; }
    /// A formation of the class drawn uniformly among its formations other than the one it used
    /// last (among all when that leaves none), remembered as the last; null when it has none.
    EnemyPattern* GetRandomPatternFrom(const std::vector<host::Entity*>& groupType, Enemy::Types type);

private:
    host::Routine ClassSpawner(Enemy::Types type);
    /// The unlockDifficulty a ship (Enemy) or boss (Boss) template sets, read once per template;
    /// empty for a template that is missing or lacks the component (warned once).
    std::optional<float> UnlockDifficultyOf(const std::string& name, bool boss);

    /// The factor on a wait before a formation: the gentle start's pace, or 1 without one.
    float Pace() const;


    struct Sending {
        host::Bounds2D area;
        double until;  // game time of the formation's last ship
    };
    std::vector<Sending> sending_;
    float held_ = 0;
    Level* level_ = nullptr;
    const GentleStart* gentle_ = nullptr;
    unsigned warnedEmpty_ = 0;  // classes warned of having no formation, one bit each
    std::vector<std::pair<std::string, std::optional<float>>> unlocks_;
    // Buffers of the picks and of the entry check, kept so that sending a formation (and
    // waiting for its entry to clear) allocates nothing.
    mutable std::vector<host::Entity*> enemies_;
    std::vector<const std::string*> shipCandidates_;
    std::vector<EnemyPattern*> patternCandidates_, patterns_;
};
