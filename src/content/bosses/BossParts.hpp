#pragma once
// Pieces every boss template builds its parts from: the boss entity's own components, a sprite
// among the ships, a cannon, and the row of damage spots that Boss shows as the health falls.
#include "platform/math/Vec.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace host {
class Entity;
class PatternEmitter;
class SpriteRenderer;
}  // namespace host
class Boss;

namespace boss_parts {

/// What every boss's entity is: `root` named `name`, tagged and layered as an enemy, with its
/// Health (`health` at difficulty 0, dying in the ship explosion), its Score and its Boss, which
/// is returned. The boss component and the parts come after.
Boss& Body(host::Entity& root, std::string_view name, float health, int score, float unlockDifficulty,
           std::string nameKey);

/// A sprite on `e` in the ships' sorting layer, drawn at `size` world units, `order` within it.
host::SpriteRenderer& Art(host::Entity& e, const char* sprite, host::Vec2 size, int order);

/// A cannon: a child of `parent` named `name` at local `at` with a pattern emitter, which is
/// returned; the boss component sets its document when it fires.
host::PatternEmitter* Cannon(host::Entity& parent, const char* name, host::Vec3 at);

/// One inactive child of `root` per point ("Damage_Spot_0", ...), each showing `sprite`, listed
/// in `boss.damageSpots` in that order (Boss shows the last first).
void DamageSpots(host::Entity& root, Boss& boss, const char* sprite, host::Vec2 size, int order,
                 std::initializer_list<host::Vec3> at);

}  // namespace boss_parts
