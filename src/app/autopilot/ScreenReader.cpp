/*
 * Turns one moment of the scene into a Glance, leaving out what lies outside the camera's view.
 * Read drives it all and hands each visible enemy to ReadEnemy, which adds its hull, beams, laser
 * lanes and, if it can be hurt, a target. Ships and asteroids get their velocity by comparing box
 * centres with the previous reading: lookups go to seen_ while seenNext_ is being filled, and the
 * two trade places at the end.
 */
#include "app/autopilot/ScreenReader.hpp"

#include "constants/Tags.hpp"
#include "content/Pickups.hpp"
#include "enemies/Coin.hpp"
#include "combat/ObjectPooler.hpp"
#include "combat/Pools.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/DropControl.hpp"
#include "combat/Health.hpp"
#include "combat/HitCause.hpp"
#include "combat/LaserTurretControl.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A BulletML unit per step is 1/30 world unit every 1/60 s.
constexpr float kPatternSpeedToWorld = 2.0f;

}  // namespace

host::Vec2 ScreenReader::VelocityOf(const host::Entity* e, host::Vec2 now, double time) const {
    // No earlier reading, or a clock that has not moved on, gives zero velocity; this also keeps
    // the divisor below positive.
    if (seenAt_ < 0 || time <= seenAt_) return {};
    // The stored pointers are only compared, not followed, as an entity may be gone since. A
    // centre moving from x 5.0 to 4.9 in 0.05 s gives -2 units per second.
    for (const auto& [who, where] : seen_)
        if (who == e) return (now - where) / static_cast<float>(time - seenAt_);
    return {};
}

void ScreenReader::Reserve(std::size_t things) {
    // Both position lists need the room, since they swap roles after each reading.
    seen_.reserve(things), seenNext_.reserve(things), enemies_.reserve(things), rocks_.reserve(things);
}

void ScreenReader::ReadEnemy(host::Entity& enemy, double time, Glance& out) {
    const host::Bounds2D box = HitCause::BoxOf(enemy);
    const host::Vec2 velocity = VelocityOf(&enemy, box.center(), time);
    seenNext_.emplace_back(&enemy, box.center());
    out.bodies.push_back({box, velocity});
    // An invulnerable or dead enemy stays a body to avoid but is no target.
    if (const auto* health = enemy.Get<Health>(); health && !health->isInvulnerable && health->health > 0)
        out.targets.push_back({box.center(), velocity, box.size().y * 0.5f});
    HitCause::ForEachLaser(enemy, [&](const host::Entity& mount, const LaserTurretControl& laser, bool onPart) {
        if (host::Entity* beam = laser.middlePiece(); laser.startLaser && beam) out.beams.push_back({HitCause::BoxOf(*beam), velocity});
        // A ship's laser fires whenever the ship lines up: the band in front of it is a threat. A
        // laser mounted deeper fires in its boss's phase, and only its beam counts.
        if (!onPart) return;
        const host::Vec2 gun = mount.position().xy();
        // The lane runs from the view's left edge to the gun: with a half height of 0.35, a gun at
        // y 2 covers 1.65 to 2.35.
        out.laserLanes.push_back({{out.view.min.x, gun.y - laserLaneHalfHeight}, {gun.x, gun.y + laserLaneHalfHeight}});
    });
}

void ScreenReader::Read(host::Scene& scene, const host::Camera& camera, const host::Entity& ship, double time,
                        Glance& out) {
    out.Clear();
    out.time = time;
    out.ship = ship.position().xy();
    // Set before anything is read, because the culling and the laser lanes below use it.
    out.view = {camera.ViewportToWorldPoint({0, 0, 0}).xy(), camera.ViewportToWorldPoint({1, 1, 0}).xy()};
    seenNext_.clear();

    if (auto* patterns = scene.FindSystem<host::PatternManager>()) {
        const host::bulletml::BulletWorld& world = patterns->world();
        for (std::uint32_t i = 0, n = world.alive(); i < n; ++i) {
            const host::bulletml::BulletRecord b = world.RecordAt(i);
            if (!out.view.Contains(b.position)) continue;
            const float speed = b.speed * kPatternSpeedToWorld;
            // The bullet's size as it is drawn (its collider), else the usual one.
            float radius = shotRadius;
            if (const auto* collider = b.entity ? b.entity->Get<host::Collider>() : nullptr) {
                const host::Vec2 size = collider->Bounds().size();
                radius = std::max(size.x, size.y) * 0.5f;
            }
            // The angle is in degrees and y is negated, so world speed 6 at 90 degrees becomes (0,
            // -6).
            out.shots.push_back({b.position,
                                 {speed * std::cos(b.direction * host::kDegToRad), -speed * std::sin(b.direction * host::kDegToRad)},
                                 radius});
        }
    }
    scene.FindAllWithTags(k::Tags::ENEMY, enemies_, k::Tags::OBSTACLE, rocks_);
    // Enemies outside the view are not remembered, so one that has just come in reads as standing
    // still until the next reading.
    for (host::Entity* enemy : enemies_)
        if (out.view.Intersects(HitCause::BoxOf(*enemy))) ReadEnemy(*enemy, time, out);
    for (host::Entity* rock : rocks_) {
        const host::Bounds2D box = HitCause::BoxOf(*rock);
        if (!out.view.Intersects(box)) continue;
        out.bodies.push_back({box, VelocityOf(rock, box.center(), time)});
        seenNext_.emplace_back(rock, box.center());
    }

    if (const host::Entity* poolsEntity = scene.FindWithTag(k::Tags::POOLS))
        if (const auto* pools = poolsEntity->Get<Pools>())
            for (const auto& pool : pools->poolsList()) {
                if (pool->pooledObject != content::kCoin) continue;
                // References that yield no entity and coins inactive in the hierarchy are both
                // passed over.
                for (const host::EntityRef& ref : pool->pooledObjects) {
                    const host::Entity* coin = ref.Get();
                    const Coin* c = coin && coin->activeInHierarchy() ? coin->Get<Coin>() : nullptr;
                    // A coin flying into the ship is already counted.
                    if (c && c->player == host::EntityRef{} && out.view.Contains(coin->position().xy()))
                        out.pickups.push_back(coin->position().xy());
                }
            }
    for (const host::Entity* root : scene.Roots())
        if (const auto* drop = root->activeInHierarchy() ? root->Get<DropControl>() : nullptr)
            if (!drop->isTriggered() && out.view.Contains(root->position().xy())) out.pickups.push_back(root->position().xy());

    // Must follow the last VelocityOf call, which needs the old positions; swapping also keeps
    // both lists' storage.
    seen_.swap(seenNext_);
    seenAt_ = time;
}
