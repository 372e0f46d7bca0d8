#pragma once
// Shamash: an armoured boss with a core cannon and a barrel cannon. After the entry it plays
// the phases of its table (BossPhase.hpp) without end; the template's are
//   FreeMovement  the core cannon fires while it roams the screen, then while it holds still;
//   Arkanoid      both cannons silent, it bounces about the screen edges spinning at 500
//                 degrees per second, then rests still;
//   Aiming        the barrel cannon fires from where the bounces left it, then a beat of silence.
// As each phase ends, it sets the animator's trigger "NextState" (the corona follows the phase).
//
// Its body cannot be harmed while armour remains: the template makes its Health invulnerable,
// and when the last armour part (a child with ShamashArmor and its own Health) has been
// destroyed, the invulnerability is cleared for the rest of the fight. A Shamash without armour
// parts is never made vulnerable here.
//
// Sits beside Boss, Health, an animator and a physics body (which the bouncing drives) on the
// boss entity; the cannons are pattern emitters on child entities. Deactivated with its health
// at 0 or below (its death), it reports ACH_SHAMASH_DEFEATED.
#include "bosses/BossPhase.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace host {
class Animator;
class Entity;
class PatternEmitter;
}  // namespace host
class Boss;
class Health;

class Shamash : public host::Component {
public:
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    /// The cannons, by their index in `cannons` (a phase's shots name them).
    enum Cannon : int { Core = 0, Barrel = 1 };
    using Phase = BossPhase<Shamash>;

    State state = State::Idle;
    /// The fight, played in order from `phase` (the template's table).
    std::vector<Phase> phases;
    /// Index in `phases` of the phase playing now (before the combat: the one it begins with).
    std::size_t phase = 0;
    /// The emitters at the heart of the sun and at the muzzle of the barrel, by Cannon.
    std::array<host::PatternEmitter*, 2> cannons{};
    /// The armour parts still standing; a destroyed part's slot is emptied (set to null).
    std::vector<host::Entity*> armorParts;

    void OnCreate() override;
    /// The combat start, in the first frame in which the boss is Ready.
    void OnFrame() override;
    /// Reports the achievement when Shamash was destroyed.
    void OnDeactivate() override;

    /// An armour part was destroyed: its slots are emptied, and with the last one gone Shamash
    /// becomes vulnerable.
    void ArmorDestroyed(host::Entity* armorPart);

    // The moves of its phases (BossPhase::move); each plays one phase from its row.
    /// Fires while it roams the screen for `length` at 1 world unit per second, fires on for
    /// `more` holding still; silent, rests.
    host::Routine Roam(const Phase& p);
    /// Fires while it bounces about the screen edges for `length`; fires on, silent, rests.
    host::Routine Bounce(const Phase& p);
    /// Fires for `length` and `more` where it stands; silent, rests.
    host::Routine Aim(const Phase& p);

private:
    /// The close of every phase: fires on, silent, rests, then "NextState".
    host::Routine Close(const Phase& p);

    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    host::Animator* animator_ = nullptr;
};
