#pragma once
// The Skull: a boss with three cannons, in its eyes, its head and its jaw. After the entry it
// plays the phases of its table (BossPhase.hpp) without end; the template's fire one cannon each:
//   HoldTop       to viewport (0.8, 0.8), then the eyes fire while it holds there;
//   FreeMovement  the head fires while the Skull roams;
//   HoldBot       to viewport (0.8, 0.2), then the mouth opens ("OpenMouth") and the jaw fires
//                 while it holds there; the mouth closes ("CloseMouth") after the rest.
// No cannon fires while the Skull travels to a hold point or while a phase rests.
//
// Sits beside Boss, Health and an Animator (which receives the mouth triggers) on the boss
// entity; its cannons are pattern emitters on child entities. Deactivated with its health at 0
// or below (its death), it reports ACH_SKULL_DEFEATED.
#include "bosses/BossPhase.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace host {
class Animator;
class PatternEmitter;
}  // namespace host
class Boss;
class Health;

class Skull : public host::Component {
public:
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    /// The cannons, by their index in `cannons` (a phase's shots name them).
    enum Cannon : int { Eyes = 0, Head = 1, Jaw = 2 };
    using Phase = BossPhase<Skull>;

    State state = State::Idle;
    /// The fight, played in order from `phase` (the template's table).
    std::vector<Phase> phases;
    /// Index in `phases` of the phase playing now (before the combat: the one it begins with).
    std::size_t phase = 0;
    /// The emitters between the eyes, in the lamp on the brow and in the mouth, by Cannon.
    std::array<host::PatternEmitter*, 3> cannons{};

    void OnCreate() override;
    /// The combat start: the first frame in which the boss is Ready.
    void OnFrame() override;
    /// Reports the achievement when the Skull was destroyed.
    void OnDeactivate() override;

    // The moves of its phases (BossPhase::move); each plays one phase from its row.
    /// To viewport (0.8, 0.8) at 4 units/s, then fires ("eyes fire") for `length` and `more`
    /// while it holds there; silent, rests.
    host::Routine HoldTop(const Phase& p);
    /// Fires ("head fires") while it roams for `length`; fires on, silent, rests.
    host::Routine Roam(const Phase& p);
    /// To viewport (0.8, 0.2) at 4 units/s, opens the mouth, fires ("jaw fires") for `length`
    /// and `more` while it holds there; silent, rests, closes the mouth.
    host::Routine HoldBottom(const Phase& p);

private:
    void SetMouthTrigger(const char* trigger);

    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    host::Animator* animator_ = nullptr;
};
