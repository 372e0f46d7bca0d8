#pragma once
// The shared recipe of every enemy ship template: a row of a family's tuning table becomes a
// ship tagged "Enemy" with its sprite, a body, a box collider, Health, Score, Enemy and either
// one pattern emitter per document (on child entities, at their mounts) or a laser turret.
// Also the build-up effect and the laser's three beam pieces, which every family shares.
#include "enemies/Enemy.hpp"
#include "platform/math/Vec.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace host {
class Engine;
}

namespace content {
/// The pooled effect shown at each emitter before a ship fires.
inline constexpr std::string_view kBuildUp = "Build Up";
inline constexpr std::string_view kLaserStart = "Laser Start";
inline constexpr std::string_view kLaserBody = "Laser Body";
inline constexpr std::string_view kLaserEnd = "Laser End";

/// A gun of a ship: where it sits (local, world units) and the document it fires; a ship whose
/// guns have no documents carries a laser turret on its first mount instead.
struct EnemyGun {
    host::Vec2 mount;
    std::string_view pattern;  // library name ("Fighter_1"), "" for the laser
};

/// One row of a family's table.
struct EnemyShipSpec {
    std::string_view name;         // the template's name
    std::string_view sprite;       // assets/sprites/<sprite>.svg
    host::Vec2 size;               // the sprite's size in world units
    host::Vec2 collider;           // a box a little inside the hull
    float health;                  // base hit points (times 1 + 10 x difficulty)
    int score;
    float rof;                     // time base of the first attack's delay
    float unlockDifficulty;
    std::vector<EnemyGun> guns;
};

/// The families' tables (Fighters.cpp, Frigates.cpp, Cruisers.cpp, Turrets.cpp).
std::span<const EnemyShipSpec> FighterShips();
std::span<const EnemyShipSpec> FrigateShips();
std::span<const EnemyShipSpec> CruiserShips();
std::span<const EnemyShipSpec> TurretShips();
/// Every enemy ship template's class and name: fighters, frigates, cruisers, turrets.
struct EnemyShipEntry {
    Enemy::Types type;
    const EnemyShipSpec* spec;
};
std::vector<EnemyShipEntry> EnemyShips();
}  // namespace content

/// Every enemy ship template, the build-up effect and the laser pieces.
void RegisterEnemyShips(host::Engine& engine);
