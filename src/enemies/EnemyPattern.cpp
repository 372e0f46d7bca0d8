/*
 * Sends a formation's ships one by one from a frame routine, and tells beforehand where and for
 * how long they appear. CreatePattern and EntryArea both place the anchor points around
 * StartPoint, so the box fits the ships as long as neither the camera nor the entity moves in
 * between.
 */
#include "enemies/EnemyPattern.hpp"

#include "core/LevelEvents.hpp"
#include "enemies/Enemy.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

host::Routine EnemyPattern::CreatePattern(std::string prefab, float speedModifier) {
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) {
        host::Log::Warning("formation \"" + entity().name + "\": no main camera, no ships sent");
        co_return;
    }
    // Taken once, before the first wait: a camera or entity that moves later does not shift the
    // remaining ships, though each ship reads the entity's rotation afresh.
    const host::Vec3 start = StartPoint(*camera);
    // The routine runs on the spawner: should this formation's entity go, stop with it.
    const host::EntityRef self = entity().ref();
    for (std::size_t i = 0; i < anchorPoints.size(); ++i) {
        const host::Vec2 p = anchorPoints[i];
        host::Entity* ship = scene().Instantiate(prefab, {start.x + p.x, start.y + p.y, 0}, entity().rotation());
        if (!ship) co_return;  // no such template (logged by the scene)
        if (Enemy* enemy = ship->Get<Enemy>())
            enemy->InitializeShip(true, {-speedModifier, 0});
        else
            host::Log::Warning("formation \"" + entity().name + "\": template \"" + prefab + "\" has no Enemy; it stays put");
        Service<LevelEvents>().SpawnEnemy();
        co_await host::WaitForSeconds{spawnDelay};
        // Must directly follow the wait, since the next pass reads anchorPoints and entity().
        if (!self.Get()) co_return;
    }
}

host::Vec3 EnemyPattern::StartPoint(const host::Camera& camera) const {
    host::Vec3 start = camera.ViewportToWorldPoint({1.1f, 0, 0});
    start.y = entity().position().y;
    return start;
}

host::Bounds2D EnemyPattern::EntryArea(host::Vec2 margin) const {
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera || anchorPoints.empty()) return {};
    const host::Vec3 start = StartPoint(*camera);
    // Seeded with a real point, not zero, so the box does not stretch to the start point. Points
    // (2, 1) and (4, -1) with start (10, 0) and margin (1, 1) give (11, -2) to (15, 2).
    host::Bounds2D area{anchorPoints.front(), anchorPoints.front()};
    for (const host::Vec2 p : anchorPoints) {
        area.min = {std::min(area.min.x, p.x), std::min(area.min.y, p.y)};
        area.max = {std::max(area.max.x, p.x), std::max(area.max.y, p.y)};
    }
    const host::Vec2 at{start.x, start.y};
    return {at + area.min - margin, at + area.max + margin};
}

float EnemyPattern::SendingTime() const {
    // Five ships 0.5 s apart take 2 s. The empty check also keeps the unsigned size() - 1 from
    // wrapping.
    return anchorPoints.empty() ? 0 : spawnDelay * static_cast<float>(anchorPoints.size() - 1);
}
