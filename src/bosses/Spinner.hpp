#pragma once
// The Spinner: a boss with a cannon at its top and one at its bottom that always fire together.
// After the entry it cycles without end through three phases:
//   TopDown       climb to viewport (0.8, 0.8), then both cannons fire spinnerAttack_1 while it
//                 sweeps between world y 1 and -1 for 8 s; silent, a 2.5 s pause.
//   FreeMovement  both cannons fire spinnerTopDown while it roams the screen for 7.5 s at 0.5
//                 units per second; silent, a 3.5 s pause.
//   HoldCenter    travel to the centre, then the upper cannon fires spinnerFreeMovementTop and the
//                 lower one spinnerFreeMovementBot for 7 s (4 + 3) while the Spinner turns about
//                 itself, so the two cannons circle its hub; then both stop.
// The cannons are silent while it travels to a screen point and during the pauses. It squares up
// again on the way to the sweep, so every sweep starts with its cannons above and below.
//
// Sits beside Boss and Health on the boss entity; its cannons are pattern emitters on child
// entities. Deactivated with its health at 0 or below (its death), it reports
// ACH_SPINNER_DEFEATED.
#include "core/Generic.hpp"
#include "platform/scene/Component.hpp"

#include <array>
#include <string>

namespace host {
class Animator;
class PatternEmitter;
}  // namespace host
class Boss;
class Health;

class Spinner : public host::Component {
public:
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    enum class Phase : int { TopDown = 0, FreeMovement = 1, HoldCenter = 2 };

    State state = State::Idle;
    Phase phase = Phase::TopDown;
    host::PatternEmitter* cannonTop = nullptr;
    host::PatternEmitter* cannonBot = nullptr;
    /// Pattern documents (resource paths): both cannons in TopDown,
    std::string spinnerAttack_1;
    /// both cannons in FreeMovement,
    std::string spinnerTopDown;
    /// the upper and the lower cannon in HoldCenter.
    std::string spinnerFreeMovementTop;
    std::string spinnerFreeMovementBot;
    /// Degrees per second of the turn while holding the centre: two whole turns in its 7 s.
    float holdCenterSpin = 720.0f / 7.0f;

    void OnCreate() override;
    /// The combat start, in the first frame in which the boss is Ready.
    void OnFrame() override;
    /// Reports the achievement when the Spinner was destroyed.
    void OnDeactivate() override;

    /// Starts the current phase.
    void Behave();

private:
    void TopDown();
    void FreeMovement();
    void HoldCenter();
    /// Sets each cannon's document and restarts it, the upper cannon first.
    void Fire(const std::string& top, const std::string& bot);
    void StopCannons();
    void NextPhase();

    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    host::Animator* animator_ = nullptr;
};

template<>
struct EnumValues<Spinner::Phase> {
    static constexpr std::array values{Spinner::Phase::TopDown, Spinner::Phase::FreeMovement,
                                       Spinner::Phase::HoldCenter};
};
