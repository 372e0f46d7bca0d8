/*
 * Switches the core's sprite on or off from a mode read at activation. In the always and never
 * modes that one call settles it; in the near-bullets mode the dot starts hidden and OnFrame
 * decides each frame from the physics world's bullets.
 */
#include "combat/HurtCoreDisplay.hpp"

#include "constants/Tags.hpp"
#include "core/PrefsManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

void HurtCoreDisplay::OnActivate() {
    mode_ = PlayerOptions::HurtBoxDisplay(Service<PrefsManager>());
    dot_ = entity().Get<host::SpriteRenderer>();
    Show(mode_ == PlayerOptions::HurtBox::Always);
}

void HurtCoreDisplay::Show(bool shown) {
    if (dot_ && dot_->enabled() != shown) dot_->SetEnabled(shown);
}

void HurtCoreDisplay::OnFrame() {
    if (!dot_ || mode_ != PlayerOptions::HurtBox::NearBullets) return;
    const double now = clock().time;
    // With a hold of 0.5, a bullet last near at time 10.0 keeps the dot up through 10.5; lastNear_
    // starts far in the past, so the dot stays hidden until a first bullet comes near.
    if (BulletNear()) lastNear_ = now;
    Show(now - lastNear_ <= holdSeconds);
}

bool HurtCoreDisplay::BulletNear() const {
    const host::Vec3 core = entity().position();
    const float within = nearDistance * nearDistance;
    const auto* physics = scene().FindSystem<host::PhysicsWorld>();
    if (!physics) return false;
    for (const host::Collider* bullet : physics->Bullets()) {
        const host::Entity& e = bullet->entity();
        if (e.tag != k::Tags::ENEMY_AMMO) continue;
        const host::Vec3 d = e.position() - core;
        if (d.x * d.x + d.y * d.y <= within) return true;
    }
    return false;
}
