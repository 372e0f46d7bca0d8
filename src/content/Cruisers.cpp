// Cruisers: big, slow gun decks firing several ideas at once.
#include "content/EnemyShips.hpp"

namespace {
using content::EnemyShipSpec;
// name, sprite, size, collider, health, score, rof, unlockDifficulty, guns {mount, pattern}
const EnemyShipSpec kCruisers[] = {
    {"Cruiser Dread", "enemy_dread", {3.0f, 1.6f}, {2.5f, 0.75f}, 4, 800, 2, 0.2f,
     {{{-0.6f, 0.24f}, "Cruiser_1"}, {{-0.6f, -0.24f}, "Cruiser_10"}}},
    {"Cruiser Tyrant", "enemy_tyrant", {3.0f, 1.7f}, {2.5f, 0.9f}, 5, 1000, 2, 0.55f, {{{-0.1f, 0}, "Cruiser_3"}, {{-1.3f, 0}, "Cruiser_5"}}},
    {"Cruiser Monolith", "enemy_monolith", {3.2f, 1.8f}, {2.8f, 1.0f}, 6, 1200, 2, 0.9f,
     {{{-0.84f, 0.3f}, "Cruiser_8"}, {{-0.14f, 0}, "Cruiser_12"}, {{-0.84f, -0.3f}, "Cruiser_6"}}},
};
}  // namespace

std::span<const EnemyShipSpec> content::CruiserShips() { return kCruisers; }
