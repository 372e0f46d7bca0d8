/*
 * Finds the likeliest cause of a hit by measuring how far the ship's position is from each
 * candidate and keeping the nearest. Of goes through the live pattern bullets, then the enemies
 * with the lasers below them, then the obstacles, and feeds each to one shared comparison. Bullets
 * are measured to their centre, hulls and beams to the edge of their box, so a ship inside a box
 * is at distance 0.
 */
#include "combat/HitCause.hpp"

#include "platform/bulletml/PatternManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The distance is 0 inside the box, since each axis counts only the overshoot past its nearer
// side: for a box from (1, 0) to (2, 1), the point (4, 0.5) gives dx = 2, dy = 0 and so 2.
float DistanceToBox(host::Vec2 p, const host::Bounds2D& b) {
    const float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
    const float dy = std::max({b.min.y - p.y, 0.0f, p.y - b.max.y});
    return std::sqrt(dx * dx + dy * dy);
}

std::string PatternName(const host::bulletml::Program* program) {
    if (!program) return "bullet";
    const std::string& path = program->resource;
    const std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? path : path.substr(slash + 1)) + " bullet";
}

/// A bullet's hit box: its collider's, else one of the usual bullet's size.
host::Bounds2D BulletBox(const host::bulletml::BulletRecord& b) {
    if (const auto* collider = b.entity ? b.entity->Get<host::Collider>() : nullptr) {
        const host::Vec2 half = collider->Bounds().size() * 0.5f;
        return {b.position - half, b.position + half};
    }
    constexpr float kUsualRadius = 0.12f;
    return {b.position - host::Vec2{kUsualRadius, kUsualRadius}, b.position + host::Vec2{kUsualRadius, kUsualRadius}};
}

}  // namespace

host::Bounds2D HitCause::BoxOf(const host::Entity& e) {
    if (const auto* collider = e.Get<host::Collider>(); collider && collider->enabled()) return collider->Bounds();
    const host::Vec2 p = e.position().xy();
    return {p - host::Vec2{0.3f, 0.3f}, p + host::Vec2{0.3f, 0.3f}};
}

HitCause HitCause::Of(host::Scene& scene, host::Vec2 ship) {
    HitCause cause;
    cause.where = {ship, ship};
    float best = 1.5f;  // nothing farther than this touched the ship
    // The comparison is strict, so on a tie the candidate considered first stays. Name and box
    // come as callables and are worked out only for a new nearest one.
    auto consider = [&](float distance, auto&& name, auto&& where) {
        if (distance < best) {
            best = distance;
            cause.name = name();
            cause.where = where();
        }
    };
    if (auto* patterns = scene.FindSystem<host::PatternManager>()) {
        const host::bulletml::BulletWorld& world = patterns->world();
        for (std::uint32_t i = 0, n = world.alive(); i < n; ++i) {
            const host::bulletml::BulletRecord b = world.RecordAt(i);
            consider((b.position - ship).Magnitude(), [&] { return PatternName(b.program); }, [&] { return BulletBox(b); });
        }
    }
    for (host::Entity* enemy : scene.FindAllWithTag(k::Tags::ENEMY)) {
        const host::Bounds2D hull = BoxOf(*enemy);
        consider(DistanceToBox(ship, hull), [&] { return "rammed " + enemy->name; }, [&] { return hull; });
        ForEachLaser(*enemy, [&](const host::Entity&, const LaserTurretControl& laser, bool) {
            if (host::Entity* beam = laser.middlePiece()) {
                const host::Bounds2D box = BoxOf(*beam);
                // Halving favours beams: one 1.0 away counts as 0.5 and beats a hull at 0.6, and
                // beams are considered out to just under 3 units.
                consider(DistanceToBox(ship, box) * 0.5f, [&] { return "laser of " + enemy->name; }, [&] { return box; });
            }
        });
    }
    for (host::Entity* rock : scene.FindAllWithTag(k::Tags::OBSTACLE)) {
        const host::Bounds2D box = BoxOf(*rock);
        consider(DistanceToBox(ship, box), [&] { return "rammed " + rock->name; }, [&] { return box; });
    }
    return cause;
}
