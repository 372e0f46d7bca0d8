// Turrets: gun platforms that drift through and hold their fire for long strings.
#include "content/EnemyShips.hpp"

namespace {
using content::EnemyShipSpec;
// name, sprite, size, collider, health, score, rof, unlockDifficulty, guns {mount, pattern}
const EnemyShipSpec kTurrets[] = {
    {"Turret Sentry", "enemy_sentry", {1.4f, 1.1f}, {0.95f, 0.6f}, 5, 250, 2, 0.05f, {{{-0.5f, 0.02f}, "Turret_1"}}},
    {"Turret Obelisk", "enemy_obelisk", {1.3f, 1.5f}, {0.6f, 1.15f}, 8, 500, 2, 0.8f,
     {{{-0.45f, 0.24f}, "Turret_5"}, {{-0.45f, -0.18f}, "Turret_8"}}},
    {"Turret Beamer", "enemy_beamer", {1.5f, 1.1f}, {1.0f, 0.6f}, 6, 450, 2, 0.5f, {{{-0.62f, 0.03f}, ""}}},  // laser
};
}  // namespace

std::span<const EnemyShipSpec> content::TurretShips() { return kTurrets; }
