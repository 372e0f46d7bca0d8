#pragma once
// The Gate: a stationary boss. After the entry it cycles without end through three firing
// phases (TurretFire 24 s, ReactorFire 24 s, TurretFireAimed 26 s; a full cycle is 74 s), each
// from its own pair of turrets, while the two body turrets fire from the combat start on.
// Its core hides behind a shield held up by two reactors: once both reactor entities are
// inactive (destroyed), the shield drops for `shieldDownTime` seconds while the core turret
// fires and the core outline fades in; then both reactors come back with `reactorHP`, the
// shield grows back over 2 s and the outline fades out.
//
// Sits beside Boss and Health on the boss entity; its turrets are pattern emitters on child
// entities whose documents the template sets. Every reference must be set by the template.
// Deactivated with its health at 0 or below (its death), it reports ACH_GATE_DEFEATED.
#include "core/Generic.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <string_view>

namespace host {
class Animator;
class Entity;
class PatternEmitter;
class SpriteRenderer;
}  // namespace host
class Boss;
class Health;

class Gate : public host::Component {
public:
    enum class Phase : int { TurretFire = 0, ReactorFire = 1, TurretFireAimed = 2 };
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };

    Phase phase = Phase::TurretFire;
    State state = State::Idle;
    host::PatternEmitter* turretTop_1 = nullptr;
    host::PatternEmitter* turretTop_2 = nullptr;
    host::PatternEmitter* turretBot_1 = nullptr;
    host::PatternEmitter* turretBot_2 = nullptr;
    host::PatternEmitter* turretReactorTop = nullptr;
    host::PatternEmitter* turretReactorBot = nullptr;
    /// The core's outline; its alpha fades to 1 while the shield is down and back to 0.
    host::SpriteRenderer* turretCoreOutline = nullptr;
    host::PatternEmitter* turretCore = nullptr;
    host::PatternEmitter* turretBody_1 = nullptr;
    host::PatternEmitter* turretBody_2 = nullptr;
    Health* reactorTopHealth = nullptr;
    Health* reactorBotHealth = nullptr;
    host::Entity* shield = nullptr;
    /// Seconds of game time for which the shield stays down.
    float shieldDownTime = 10;
    /// Hit points each reactor gets back when the shield returns: the lower reactor's
    /// difficulty-scaled maximum, taken before the first frame.
    float reactorHP = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    /// The combat start, then the shield watch.
    void OnFrame() override;
    /// Reports the achievement when the Gate was destroyed.
    void OnDeactivate() override;

    /// Starts the current phase.
    void Behave();
    /// The shield down for `shieldDownTime`, then reactors, shield and outline back.
    host::Routine ShieldDownTimer();
    /// Grows `trans` to scale (1, 1, 1), the scale moving 0.5 per second (from (0, 0, 1): 2.8 s).
    host::Routine Appear(host::Entity* trans);
    /// Fades the outline's alpha to `value` (factor 2 × Δt per frame).
    host::Routine ChangeOpacity(float value);

    bool shieldUp() const { return shieldUp_; }

private:
    void CombatStart();
    void ShieldWatch();
    /// After the phase's firing, `pause` more seconds, then the next phase.
    void StartPhase(host::PatternEmitter* a, host::PatternEmitter* b, bool stopBeforePause, float pause);
    void NextPhase();
    /// Fades the outline to `value`, stopping the fade that runs: the later one wins.
    void FadeOutline(float value);

    /// Announces a reactor's loss or return when its entity's activity changed.
    void ReactorWatch(const Health* reactor, bool& up, std::string_view name);

    bool shieldUp_ = true;
    bool reactorTopUp_ = true;
    bool reactorBotUp_ = true;
    bool bodyTurretsActive_ = false;
    Health* health_ = nullptr;
    Boss* boss_ = nullptr;
    host::Animator* animator_ = nullptr;
    host::RoutineHandle fade_;
};

template<>
struct EnumValues<Gate::Phase> {
    static constexpr std::array values{Gate::Phase::TurretFire, Gate::Phase::ReactorFire, Gate::Phase::TurretFireAimed};
};
