#pragma once
// Shamash: an armoured boss with a core cannon and a barrel cannon. After the entry it cycles
// without end through three phases: FreeMovement (roams the screen for 12 s at 1 world unit
// per second, then holds 2 s, the core cannon firing throughout: 14 s), Arkanoid (both
// cannons silent; bounces about the screen edges for 10 s spinning at 500 degrees per second,
// then 2 s still: 12 s) and Aiming (the barrel cannon fires for 8 s from where the bounces
// left it, then 1 s of silence: 9 s). Each phase change sets the animator's trigger
// "NextState" after `phase` has moved on and before the new phase starts.
//
// Its body cannot be harmed while armour remains: the template makes its Health invulnerable,
// and when the last armour part (a child with ShamashArmor and its own Health) has been
// destroyed, the invulnerability is cleared for the rest of the fight. A Shamash without armour
// parts is never made vulnerable here.
//
// Sits beside Boss, Health, an animator and a physics body (which the bouncing drives) on the
// boss entity; the cannons are pattern emitters on child entities. Deactivated with its health
// at 0 or below (its death), it reports ACH_SHAMASH_DEFEATED.
#include "core/Generic.hpp"
#include "platform/scene/Component.hpp"

#include <array>
#include <string>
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
    enum class Phase : int { FreeMovement = 0, Arkanoid = 1, Aiming = 2 };

    State state = State::Idle;
    Phase phase = Phase::FreeMovement;
    /// Fires ShamashAttack_1 while Shamash roams.
    host::PatternEmitter* coreCannon = nullptr;
    /// Fires ShamashAttack_2 while Shamash holds still and aims.
    host::PatternEmitter* barrelCannon = nullptr;
    /// Resource paths of the two cannons' documents ("patterns/Shamash_1").
    std::string ShamashAttack_1;
    std::string ShamashAttack_2;
    /// The armour parts still standing; a destroyed part's slot is emptied (set to null).
    std::vector<host::Entity*> armorParts;

    void OnCreate() override;
    /// The combat start, in the first frame in which the boss is Ready.
    void OnFrame() override;
    /// Reports the achievement when Shamash was destroyed.
    void OnDeactivate() override;

    /// Starts the current phase.
    void Behave();
    /// An armour part was destroyed: its slots are emptied, and with the last one gone Shamash
    /// becomes vulnerable.
    void ArmorDestroyed(host::Entity* armorPart);

private:
    void Roam();
    void Bounce();
    void Aim();
    void NextPhase();
    static void Fire(host::PatternEmitter* cannon, const std::string& document);

    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    host::Animator* animator_ = nullptr;
};

template<>
struct EnumValues<Shamash::Phase> {
    static constexpr std::array values{Shamash::Phase::FreeMovement, Shamash::Phase::Arkanoid, Shamash::Phase::Aiming};
};
