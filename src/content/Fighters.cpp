// Fighters: light, quick, one gun each; they come in formations.
#include "content/EnemyShips.hpp"
#include "core/PrefsManager.hpp"

namespace {
using content::EnemyShipSpec;
// The Dart is met at every difficulty a profile can hold (the difficulty window goes below 0):
// the spawner's fighters are what brings a level's waves down to its boss.
constexpr float kAlways = PrefsManager::kLowestDifficulty;
// name, sprite, size, collider, health, score, rof, unlockDifficulty, guns {mount, pattern}
const EnemyShipSpec kFighters[] = {
    {"Fighter Dart", "enemy_dart", {0.9f, 0.5f}, {0.7f, 0.22f}, 0.2f, 100, 2, kAlways, {{{-0.3f, 0}, "Fighter_1"}}},
    {"Fighter Hornet", "enemy_hornet", {1.0f, 0.7f}, {0.75f, 0.3f}, 0.35f, 150, 2, 0.3f, {{{-0.35f, -0.02f}, "Fighter_8"}}},
    {"Fighter Lancer", "enemy_lancer", {1.2f, 0.5f}, {0.95f, 0.2f}, 0.45f, 200, 2, 0.85f, {{{-0.6f, -0.07f}, ""}}},  // laser
};
}  // namespace

std::span<const EnemyShipSpec> content::FighterShips() { return kFighters; }
