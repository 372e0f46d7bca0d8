#include "content/BossFightReport.hpp"

#include "bosses/Boss.hpp"
#include "constants/Tags.hpp"
#include "core/GameTypes.hpp"
#include "core/LevelEvents.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"


void BossFightReport::OnActivate() { Service<Health::Taps>().OnDamageTaken.Subscribe<&BossFightReport::Damaged>(this); }

void BossFightReport::OnDeactivate() { Service<Health::Taps>().OnDamageTaken.Unsubscribe<&BossFightReport::Damaged>(this); }

// The ship takes its hits but keeps its armour, as in the parade, so the fight goes on to its end.
void BossFightReport::Damaged(host::Entity* entity, float damage, float healthLeft) {
    if (entity->tag != k::Tags::PLAYER || healthLeft <= 0) return;
    if (Health* health = entity->Get<Health>()) health->health = healthLeft + damage;
}

// The ship is vulnerable and its guns fire in a run's `boss` state: the practice is one.
void BossFightReport::OnFirstFrame() {
    Service<LevelEvents>().UpdateLevelState(LevelStates::boss);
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
    if (!e->activeSelf()) {
        over_ = true;
        const Health* health = e->Get<Health>();
        Say(health && health->health <= 0 ? "boss " + boss + " destroyed" : "boss " + boss + " gone");
    }
}

void BossFightReport::Say(const std::string& line) const {
    if (say) say(line);
    else host::Log::Info(line);
}
