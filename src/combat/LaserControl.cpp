/*
 * Turns contact with the beam into damage, through HurtCore::HealthOf because the touched core
 * leads to its parent's Health.
 */
#include "combat/LaserControl.hpp"

#include "constants/Tags.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"
#include "combat/HurtCore.hpp"

void LaserControl::OnTriggerStay(host::Collider& other) {
    host::Entity& target = other.entity();
    if (target.tag == k::Tags::PLAYER_CORE && entity().tag == k::Tags::ENEMY_AMMO) {
        // TakeDamage ignores steps while the ship is invulnerable, so contact alone does not
        // guarantee a loss.
        if (Health* health = HurtCore::HealthOf(target)) health->TakeDamage(ammo_Damage);
    } else if (target.tag == k::Tags::OBSTACLE) {
        host::Log::Info("killing obstacle");
    }
}
