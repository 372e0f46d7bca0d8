/*
 * Subscribes to Health's damage hub for as long as the object lives, and keeps the first hit that
 * leaves the player's entity without health.
 */
#include "app/replay/FatalHit.hpp"

#include "combat/Health.hpp"
#include "constants/Tags.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"

FatalHit::FatalHit(host::Engine& engine) : engine_(engine) {
    engine_.Service<Health::Taps>().OnDamageTaken.Subscribe<&FatalHit::Hit>(this);
}

FatalHit::~FatalHit() { engine_.Service<Health::Taps>().OnDamageTaken.Unsubscribe<&FatalHit::Hit>(this); }

void FatalHit::Hit(host::Entity* entity, float /*damage*/, float healthLeft) {
    // After the first find every later hit is passed over, until Reset clears it.
    if (found_ || healthLeft > 0 || !entity || entity->tag != k::Tags::PLAYER || !engine_.scene()) return;
    const host::Vec2 ship = entity->position().xy();
    // Without a child tagged as the core, the ship's own position is kept.
    host::Vec2 core = ship;
    for (const host::Entity* child : entity->children())
        if (child->tag == k::Tags::PLAYER_CORE) core = child->position().xy();
    found_ = Found{HitCause::Of(*engine_.scene(), ship), ship, core};
}
