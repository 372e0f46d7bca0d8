#pragma once
// The Spinner: a boss with a cannon at its top and one at its bottom that fire together. After
// the entry it plays the phases of its table (BossPhase.hpp) without end; the template's are
//   TopDown       climb to viewport (0.8, 0.8), then sweep between world y 1 and -1, firing;
//   FreeMovement  roam the screen, firing;
//   HoldCenter    travel to the centre, then turn about itself there, firing, so the two
//                 cannons circle its hub.
// The cannons are silent while it travels to a screen point and while a phase rests. It squares
// up again on the way to the sweep, so every sweep starts with its cannons above and below.
//
// Sits beside Boss and Health on the boss entity; its cannons are pattern emitters on child
// entities. Deactivated with its health at 0 or below (its death), it reports
// ACH_SPINNER_DEFEATED.
#include "bosses/BossPhase.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace host {
class PatternEmitter;
}  // namespace host
class Boss;
class Health;

class Spinner : public host::Component {
public:
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    /// The cannons, by their index in `cannons` (a phase's shots name them).
    enum Cannon : int { Top = 0, Bottom = 1 };
    using Phase = BossPhase<Spinner>;

    State state = State::Idle;
    /// The fight, played in order from `phase` (the template's table).
    std::vector<Phase> phases;
    /// Index in `phases` of the phase playing now (before the combat: the one it begins with).
    std::size_t phase = 0;
    /// The emitters of the cannons above and below the hub, by Cannon.
    std::array<host::PatternEmitter*, 2> cannons{};
    /// Whole turns about itself in SpinAtCentre, spread over the phase's firing.
    float centreTurns = 2;

    void OnCreate() override;
    /// The combat start, in the first frame in which the boss is Ready.
    void OnFrame() override;
    /// Reports the achievement when the Spinner was destroyed.
    void OnDeactivate() override;

    // The moves of its phases (BossPhase::move); each plays one phase from its row.
    /// Climbs to viewport (0.8, 0.8), squaring up on the way, then fires while it sweeps
    /// between world y 1 and -1 for `length`; fires on, silent, rests.
    host::Routine SweepUpAndDown(const Phase& p);
    /// Fires while it roams the screen for `length`; fires on, silent, rests.
    host::Routine Roam(const Phase& p);
    /// Travels to the centre, then fires while it turns about itself for `length` and goes on
    /// turning for `more`, `centreTurns` whole turns in all; silent, rests.
    host::Routine SpinAtCentre(const Phase& p);

private:
    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
};
