#pragma once
// Pieces every boss template builds its parts from: a sprite among the ships, and the row of
// damage spots that Boss shows as the health falls.
#include "platform/math/Vec.hpp"

#include <initializer_list>

namespace host {
class Entity;
class SpriteRenderer;
}  // namespace host
class Boss;

namespace boss_parts {

/// A sprite on `e` in the ships' sorting layer, drawn at `size` world units, `order` within it.
host::SpriteRenderer& Art(host::Entity& e, const char* sprite, host::Vec2 size, int order);

/// One inactive child of `root` per point ("Damage_Spot_0", ...), each showing `sprite`, listed
/// in `boss.damageSpots` in that order (Boss shows the last first).
void DamageSpots(host::Entity& root, Boss& boss, const char* sprite, host::Vec2 size, int order,
                 std::initializer_list<host::Vec3> at);

}  // namespace boss_parts
