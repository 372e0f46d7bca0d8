// Frigates: mid-sized hulls that work one idea for a few seconds.
#include "content/EnemyShips.hpp"

namespace {
using content::EnemyShipSpec;
// name, sprite, size, collider, health, score, rof, unlockDifficulty, guns {mount, pattern}
const EnemyShipSpec kFrigates[] = {
    {"Frigate Warden", "enemy_warden", {1.8f, 1.0f}, {1.45f, 0.5f}, 2, 300, 2, 0.1f,
     {{{-0.3f, 0.14f}, "Frigate_1"}, {{-0.3f, -0.14f}, "Frigate_2"}}},
    {"Frigate Bastion", "enemy_bastion", {1.8f, 1.1f}, {1.45f, 0.6f}, 2.5f, 400, 2, 0.4f, {{{-0.6f, 0}, "Frigate_7"}}},
    {"Frigate Pike", "enemy_pike", {2.0f, 0.8f}, {1.6f, 0.36f}, 3, 450, 2, 0.7f, {{{-0.95f, 0}, ""}}},  // laser
};
}  // namespace

std::span<const EnemyShipSpec> content::FrigateShips() { return kFrigates; }
