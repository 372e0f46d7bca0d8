#pragma once
// Marduk's template ("Marduk", of the boss kind): the fortress hull with its shuttered core,
// three sectors (each a plate with its own health, a drone silo, a laser silo and cannon, two
// turrets), the burnt wrecks that take a fallen sector's place and five damage spots; and the
// template of the drones its silos launch. Built from the parts in this folder.
#include "bosses/MardukFight.hpp"
#include "platform/math/Vec.hpp"

#include <span>
#include <string_view>

namespace host {
class Entity;
class Engine;
}  // namespace host

namespace content {
inline constexpr std::string_view kMarduk = "Marduk";
inline constexpr std::string_view kMardukDrone = "Marduk Drone";
}  // namespace content

void RegisterMarduk(host::Engine& engine);

namespace marduk_parts {
/// The phase table the template gives its MardukFight (the tests play it too).
std::span<const MardukFight::Phase> Phases();
/// One sector: where it sits on the hull and where its parts sit on it (sector-local, world
/// units), and its base health (times 1 + 10 x difficulty).
struct SectorSpec {
    std::string_view name;  // "Sector_A"
    float y;
    float health;
    host::Vec2 turrets[2];
    host::Vec2 droneSilo;
    host::Vec2 laserSilo;
    host::Vec2 cannon;
};
/// Builds a sector under `root` (with its MardukSector) and returns its entity.
host::Entity& BuildSector(host::Entity& root, const SectorSpec& spec, float x);
/// The burnt plate shown in a fallen sector's place; inactive.
host::Entity& BuildWreck(host::Entity& root, const SectorSpec& spec, float x);
/// The core's art, its shutter and its cannon, set on `fight`.
void BuildCore(host::Entity& root, MardukFight& fight, host::Vec2 at);
/// The drone template.
void RegisterDrone(host::Engine& engine);
}  // namespace marduk_parts
