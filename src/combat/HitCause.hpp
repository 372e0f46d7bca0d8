#pragma once
// Names what most likely just hurt the player's ship, from the scene at the moment of the hit:
// the nearest enemy bullet ("Fighter_1 bullet", by its pattern), laser beam ("laser of <ship>",
// the enemy the laser sits below at any depth), or hull or asteroid touching it
// ("rammed <name>"); "unknown" when nothing is near. The run's death line and the death recap
// both name the fatal hit through Of, so they always agree.
#include "combat/LaserTurretControl.hpp"
#include "constants/Tags.hpp"
#include "platform/physics/Bounds2D.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Entity.hpp"

#include <string>

namespace host {
class Scene;
}

struct HitCause {
    std::string name = "unknown";
    /// Where the cause stood, in world units: the bullet's hit box, the beam's or the hull's
    /// bounds. Empty (min == max == the ship) when the cause is unknown.
    host::Bounds2D where;

    /// The cause of a hit on the ship standing at `ship`.
    static HitCause Of(host::Scene& scene, host::Vec2 ship);

    /// The world bounds of `e`: its enabled collider's, else a 0.6-unit square about it.
    static host::Bounds2D BoxOf(const host::Entity& e);

    /// Calls `visit(mount, laser, onPart)` for every active laser below `entity`, down through
    /// its parts but not into an enemy of its own (that one counts on its own); `onPart` is true
    /// for a laser on `entity`'s own child. A ship's laser sits on its part; a boss's deeper (a
    /// cannon's muzzle on a sector).
    template <class Visit>
    static void ForEachLaser(host::Entity& entity, Visit&& visit, bool onPart = true) {
        for (host::Entity* child : entity.children()) {
            if (!child->activeInHierarchy() || child->tag == k::Tags::ENEMY) continue;
            if (auto* laser = child->Get<LaserTurretControl>()) visit(*child, *laser, onPart);
            ForEachLaser(*child, visit, false);
        }
    }
};
