/*
 * Keeps a small fleet of moving targets in play while the level state is `waves`. StartDrill,
 * called by the state event while the component is active, opens and closes spawning; OnFrame
 * first removes the lost ships, then moves the rest, then fills at most one gap. Leaving `waves`
 * stops only the spawning, so ships already in play fly on.
 */
#include "enemies/TargetDrill.hpp"

#include "core/GameRandom.hpp"
#include "core/LevelEvents.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

void TargetDrill::OnActivate() { LevelEvents::OnStateUpdate.Subscribe<&TargetDrill::StartDrill>(this); }

void TargetDrill::OnDeactivate() { LevelEvents::OnStateUpdate.Unsubscribe<&TargetDrill::StartDrill>(this); }

void TargetDrill::StartDrill(LevelStates state) {
    const bool drill = state == LevelStates::waves;
    // Only the change into `waves` resets the timer, so a repeated `waves` does not cut the
    // interval short.
    if (drill && !drilling_) nextSpawn_ = clock().time;
    drilling_ = drill;
}

void TargetDrill::OnFrame() {
    // Destroyed ships were switched off by their Health: the drill made them, so it removes them.
    std::erase_if(ships_, [this](const Ship& s) {
        host::Entity* e = s.entity.Get();
        if (e && e->activeSelf()) return false;
        if (e) scene().Destroy(*e);
        return true;
    });
    // The sweep above left only ships that still exist, so Get needs no null check here.
    for (Ship& s : ships_) {
        host::Entity* e = s.entity.Get();
        const host::Vec3 at = host::MoveTowards(e->position(), s.goal, speed * clock().deltaTime);
        e->SetPosition(at);
        if (host::Arrived(at, s.goal)) s.goal = RandomGoal();
    }
    // With the defaults, ships come at about 0, 1.5 and 3 seconds; one lost at 10 is replaced in
    // the frame that sweeps it out, because 10 is past 4.5.
    if (drilling_ && live() < targets && clock().time >= nextSpawn_) {
        Spawn();
        nextSpawn_ = clock().time + spawnInterval;
    }
}

host::Vec3 TargetDrill::RandomGoal() const {
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) return {};
    host::Random& random = GameRandom(engine());
    const float x = random.Range(minX, maxX);
    const float y = random.Range(minY, maxY);
    host::Vec3 p = camera->ViewportToWorldPoint({x, y, 0});
    p.z = 0;
    return p;
}

void TargetDrill::Spawn() {
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) return;
    const host::Vec3 goal = RandomGoal();
    // Enter beyond the right edge, level with the first point it flies to.
    host::Vec3 entry = camera->ViewportToWorldPoint({1.1f, camera->WorldToViewportPoint(goal).y, 0});
    entry.z = 0;
    host::Entity* ship = scene().Instantiate(targetTemplate, entry);
    if (!ship) {
        // Lasts until StartDrill next receives `waves`.
        drilling_ = false;  // the template is missing (logged): stop trying
        return;
    }
    ship->name = targetTemplate + " " + std::to_string(++spawned_);  // tells them apart in logs
    ships_.push_back({ship->ref(), goal});
    LevelEvents::SpawnEnemy();
}
