#pragma once
// The Skull: a boss with three cannons, in its eyes, its head and its jaw. After the entry it
// cycles without end through three phases, one cannon firing in each:
//   HoldTop       to viewport (0.8, 0.8) at 4 units/s; the eyes fire skullAttack_1 for 11 s;
//   FreeMovement  the head fires skullAttack_2 while the Skull roams for 8 s; 2 s of quiet;
//   HoldBot       to viewport (0.8, 0.2) at 4 units/s; the mouth opens ("OpenMouth") and the
//                 jaw fires skullAttack_3 for 6 s; 1 s of quiet; the mouth closes ("CloseMouth").
// No cannon fires while the Skull travels to a hold point or during the pauses.
//
// Sits beside Boss, Health and an Animator (which receives the mouth triggers) on the boss
// entity; its cannons are pattern emitters on child entities, and the template sets the three
// documents. Deactivated with its health at 0 or below (its death), it reports
// ACH_SKULL_DEFEATED.
#include "bosses/Boss.hpp"
#include "core/Generic.hpp"
#include "platform/scene/Component.hpp"

#include <array>
#include <string>

namespace host {
class Animator;
class PatternEmitter;
}  // namespace host
class Health;

class Skull : public host::Component {
public:
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    enum class Phase : int { HoldTop = 0, FreeMovement = 1, HoldBot = 2 };

    State state = State::Idle;
    Phase phase = Phase::HoldTop;
    /// Fires in HoldTop.
    host::PatternEmitter* eyeCannon = nullptr;
    /// Fires in FreeMovement.
    host::PatternEmitter* headCannon = nullptr;
    /// Fires in HoldBot.
    host::PatternEmitter* jawCannon = nullptr;
    /// The cannons' pattern documents (resource paths), set on the cannon each time it fires.
    std::string skullAttack_1;
    std::string skullAttack_2;
    std::string skullAttack_3;

    void OnCreate() override;
    /// The combat start: the first frame in which the boss is Ready.
    void OnFrame() override;
    /// Reports the achievement when the Skull was destroyed.
    void OnDeactivate() override;

    /// Starts the current phase.
    void Behave();

private:
    void HoldTop();
    void FreeMovement();
    void HoldBot();
    void NextPhase();
    /// Sets `document` on `cannon` and runs it from its beginning; `note` (if any) goes to the
    /// debug log between the two.
    void Fire(host::PatternEmitter* cannon, const std::string& document, const char* note);
    void SetMouthTrigger(const char* trigger);

    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    host::Animator* animator_ = nullptr;
};

template<>
struct EnumValues<Skull::Phase> {
    static constexpr std::array values{Skull::Phase::HoldTop, Skull::Phase::FreeMovement, Skull::Phase::HoldBot};
};
