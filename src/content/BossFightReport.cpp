#include "content/BossFightReport.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "constants/Tags.hpp"
#include "core/GameTypes.hpp"
#include "core/LevelEvents.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/Health.hpp"

namespace {
const char* PhaseName(Gate::Phase p) {
    switch (p) {
    case Gate::Phase::TurretFire: return "TurretFire";
    case Gate::Phase::ReactorFire: return "ReactorFire";
    case Gate::Phase::TurretFireAimed: return "TurretFireAimed";
    }
    return "?";
}
}  // namespace

void BossFightReport::OnActivate() { Health::OnDamageTaken.Subscribe<&BossFightReport::Damaged>(this); }

void BossFightReport::OnDeactivate() { Health::OnDamageTaken.Unsubscribe<&BossFightReport::Damaged>(this); }

// The ship takes its hits but keeps its armour, as in the parade, so the fight goes on to its end.
void BossFightReport::Damaged(host::Entity* entity, float damage, float healthLeft) {
    if (entity->tag != k::Tags::PLAYER || healthLeft <= 0) return;
    if (Health* health = entity->Get<Health>()) health->health = healthLeft + damage;
}

// The ship is vulnerable and its guns fire in a run's `boss` state: the practice is one.
void BossFightReport::OnFirstFrame() {
    LevelEvents::UpdateLevelState(LevelStates::boss);
    const host::Camera* camera = host::Camera::Main(scene());
    // Where the spawner creates a boss: viewport (1.5, 0.5), off screen to the right.
    const host::Vec3 at = camera ? camera->ViewportToWorldPoint({1.5f, 0.5f, 0}) : host::Vec3{12, 0, 0};
    host::Entity* e = scene().Instantiate(boss, at);
    if (!e) {
        Say("boss " + boss + ": no such template");
        return;
    }
    boss_ = e->ref();
    Say("boss " + boss + " enters");
}

void BossFightReport::OnFrame() {
    host::Entity* e = boss_.Get();
    if (!e || over_) return;
    const Boss* b = e->Get<Boss>();
    if (!ready_ && b && b->state != Boss::States::Spawning) {
        ready_ = true;
        Say("boss " + boss + " in position");
    }
    if (const Gate* gate = e->Get<Gate>()) WatchGate(*gate);
    if (!e->activeSelf()) {
        over_ = true;
        const Health* health = e->Get<Health>();
        Say(health && health->health <= 0 ? "boss " + boss + " destroyed" : "boss " + boss + " gone");
    }
}

void BossFightReport::WatchGate(const Gate& gate) {
    if (gate.state == Gate::State::Combat && static_cast<int>(gate.phase) != phase_) {
        phase_ = static_cast<int>(gate.phase);
        Say(std::string("Gate phase ") + PhaseName(gate.phase));
    }
    const auto reactor = [this](const Health* h, bool& up, const char* name) {
        const bool now = h && h->entity().activeSelf();
        if (now == up) return;
        up = now;
        Say(std::string("Gate reactor ") + name + (now ? " back" : " destroyed"));
    };
    reactor(gate.reactorTopHealth, reactorTopUp_, "top");
    reactor(gate.reactorBotHealth, reactorBotUp_, "bottom");
    if (gate.shieldUp() != shieldUp_) {
        shieldUp_ = gate.shieldUp();
        Say(shieldUp_ ? "Gate shield up" : "Gate shield down");
    }
}

void BossFightReport::Say(const std::string& line) const {
    if (say) say(line);
    else host::Log::Info(line);
}
