/*
 * Runs a queue of enemy templates with one ship in flight at a time. OnFrame drives it: it waits
 * until the current ship goes inactive, destroys it, then calls Launch once the gap has passed.
 * Step and Destroyed only turn events into lines of text, while Damaged undoes the player's
 * losses. Launch sets current_, OnFrame clears it, and the two reporting handlers use it to ignore
 * other entities.
 */
#include "content/EnemyParade.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "level/Drop.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"
#include "combat/Health.hpp"

void EnemyParade::OnActivate() {
    Service<Enemy::Taps>().OnAttackStep.Subscribe<&EnemyParade::Step>(this);
    Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&EnemyParade::Destroyed>(this);
    Service<Health::Taps>().OnDamageTaken.Subscribe<&EnemyParade::Damaged>(this);
}

void EnemyParade::OnDeactivate() {
    Service<Enemy::Taps>().OnAttackStep.Unsubscribe<&EnemyParade::Step>(this);
    Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&EnemyParade::Destroyed>(this);
    Service<Health::Taps>().OnDamageTaken.Unsubscribe<&EnemyParade::Damaged>(this);
}

// The ship is vulnerable and its guns fire only in a run's `waves`: the parade is one.
void EnemyParade::OnFirstFrame() {
    Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
    nextLaunch_ = clock().time + gap;
}

void EnemyParade::Say(const std::string& line) {
    if (say) say(line);
}

void EnemyParade::Step(host::Entity* ship, Enemy::AttackStep step) {
    if (ship == current_.Get()) Say(ship->name + ": " + std::string(Enemy::StepName(step)));
}

void EnemyParade::Destroyed(host::Entity* ship, bool byPlayer) {
    if (ship != current_.Get()) return;
    if (!byPlayer) return Say(ship->name + ": escaped");
    const bool dropping = scene().FindRoot("Drop") != nullptr;  // the arena's drop logic
    Say(ship->name + ": destroyed" + (dropping ? ", " + std::to_string(Drop::CoinsFor(*ship)) + " coins dropped" : ""));
}

// Adding the damage to what is left restores the value from before the hit: a hit of 1 that leaves
// 2 sets 3 again. A hit that leaves 0 or less is not undone.
void EnemyParade::Damaged(host::Entity* entity, float damage, float healthLeft) {
    if (entity->tag != k::Tags::PLAYER || healthLeft <= 0) return;
    if (Health* health = entity->Get<Health>()) health->health = healthLeft + damage;
}

void EnemyParade::OnFrame() {
    if (host::Entity* ship = current_.Get()) {
        if (ship->activeSelf()) return;
        scene().Destroy(*ship);  // switched off by its Health or on leaving the view: done
        current_ = {};
        ++finished_;
        nextLaunch_ = clock().time + gap;
    }
    // Reached only with no ship in flight. With an empty list next_ becomes 0, and the size test
    // below still keeps Launch from indexing it.
    if (next_ >= templates.size() && loop) next_ = 0;
    if (next_ < templates.size() && clock().time >= nextLaunch_) Launch();
}

void EnemyParade::Launch() {
    // The index moves on before anything can fail, so a bad name is skipped and the next one is
    // tried on a later frame.
    const std::string& name = templates[next_++];
    const host::Camera* camera = host::Camera::Main(scene());
    host::Vec3 entry = camera ? camera->ViewportToWorldPoint({1.15f, 0.5f, 0}) : host::Vec3{12, 0, 0};
    entry.z = 0;
    host::Entity* ship = scene().Instantiate(name, entry);
    Enemy* enemy = ship ? ship->Get<Enemy>() : nullptr;
    if (!enemy) {
        Say(name + ": not an enemy template");
        if (ship) scene().Destroy(*ship);
        return;
    }
    // Set before InitializeShip, so that a step reported during that call already passes the
    // filter in Step.
    current_ = ship->ref();
    Say(name + ": enters (" + std::string(Enemy::TypeName(enemy->type)) + ")");
    enemy->InitializeShip(true, {-speed, 0});
}
