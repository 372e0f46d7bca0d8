#pragma once
// The Gate: a stationary boss. After the entry it plays the phases of its table (BossPhase.hpp)
// without end, each firing from its own pair of turrets (the template's: TurretFire from the top
// and bottom turrets, ReactorFire from the reactors', TurretFireAimed from the aimed emitters of
// the top and bottom turrets), while the two body turrets fire from the combat start on.
// Its core hides behind a shield held up by two reactors: once both reactor entities are
// inactive (destroyed), the shield drops for `shieldDownTime` seconds while the core turret
// fires and the core outline fades in; then both reactors come back with `reactorHP`, the
// shield grows back over 2 s and the outline fades out.
//
// Sits beside Boss and Health on the boss entity; its turrets are pattern emitters on child
// entities (the phases set the documents of theirs, the template those of the core and body
// turrets). Every reference must be set by the template.
// Deactivated with its health at 0 or below (its death), it reports ACH_GATE_DEFEATED.
#include "bosses/BossPhase.hpp"
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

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
    enum class State : int { Idle = 0, Combat = 1, Dead = 2 };
    /// The turrets the phases fire, by their index in `cannons` (a phase's shots name them):
    /// the top and bottom turrets with the aimed emitter each carries, and the reactors'.
    enum Cannon : int { Top = 0, TopAimed = 1, Bottom = 2, BottomAimed = 3, ReactorTop = 4, ReactorBottom = 5 };
    using Phase = BossPhase<Gate>;

    State state = State::Idle;
    /// The fight, played in order from `phase` (the template's table).
    std::vector<Phase> phases;
    /// Index in `phases` of the phase playing now (before the combat: the one it begins with).
    std::size_t phase = 0;
    /// The phases' turret emitters, by Cannon.
    std::array<host::PatternEmitter*, 6> cannons{};
    /// The core's outline; its alpha fades to 1 while the shield is down and back to 0.
    host::SpriteRenderer* coreOutline = nullptr;
    /// Fires while the shield is down.
    host::PatternEmitter* coreTurret = nullptr;
    /// Fire from the combat start on, whatever the phase.
    std::array<host::PatternEmitter*, 2> bodyTurrets{};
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

    /// The move of every phase (BossPhase::move): fires for `length` and `more`; silent, rests.
    host::Routine Fire(const Phase& p);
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
