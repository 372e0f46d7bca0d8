/*
 * Finds the bullet's Ammo once at creation but reads its speed at every activation, so a changed
 * speed counts from the next launch.
 */
#include "player/ProjectileAmmo.hpp"

#include "platform/log/Log.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "player/Ammo.hpp"

void ProjectileAmmo::OnCreate() { ammo_Parameters_ = entity().Get<Ammo>(); }

void ProjectileAmmo::OnActivate() {
    auto* body = entity().Get<host::Rigidbody2D>();
    if (!ammo_Parameters_ || !body) {
        host::Log::Warning("ProjectileAmmo on \"" + entity().name + "\" needs an Ammo and a Rigidbody2D");
        return;
    }
    // Facing is sampled now, so the bullet must be turned before it is activated.
    const host::Vec3 facing = entity().right();
    body->AddForce(host::Vec2{facing.x, facing.y} * ammo_Parameters_->ammo_Speed);
}
