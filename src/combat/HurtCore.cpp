/*
 * Leads from an entity that was hit to the Health that pays, asking a core's parent only when the
 * target has none itself.
 */
#include "combat/HurtCore.hpp"

#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"

Health* HurtCore::ShipHealth() const {
    host::Entity* ship = entity().parent();
    return ship ? ship->Get<Health>() : nullptr;
}

Health* HurtCore::HealthOf(host::Entity& target) {
    if (Health* own = target.Get<Health>()) return own;
    if (const HurtCore* core = target.Get<HurtCore>()) return core->ShipHealth();
    return nullptr;
}
