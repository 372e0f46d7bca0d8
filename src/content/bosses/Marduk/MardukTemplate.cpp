#include "content/bosses/Marduk/MardukTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Marduk.hpp"
#include "bosses/MardukFight.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/BossTestScene.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "combat/Score.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"

#include <iterator>
#include <string>

namespace {

using marduk_parts::SectorSpec;

// Marduk's fight while sectors stand, phase by phase, again from the first after the last:
// seconds of the move, seconds it goes on after that, seconds of quiet closing the phase. What
// the turrets fire and how the drones come is the stage's (kStages below), not the phase's.
//  name      move                    length  more  rest
const MardukFight::Phase kPhases[] = {
    {"Barrage", &MardukFight::Barrage,  12,     0,    0},
    {"Lasers",  &MardukFight::Lasers,   9,      0,    0},
    {"Swarm",   &MardukFight::Swarm,    6,      0,    0},
};

// The three sectors, top to bottom: on the hull at x kSectorX, y below; parts sector-local.
// name, y, health, turrets, drone silo, laser silo, laser cannon
const SectorSpec kSectors[] = {
    {"Sector_A", 3.0f, 12, {{-0.75f, 0.95f}, {-0.75f, -0.95f}}, {0.45f, 0.8f}, {0.1f, 0}, {-0.6f, 0}},
    {"Sector_B", 0.0f, 12, {{-0.75f, 0.95f}, {-0.75f, -0.95f}}, {0.45f, -0.8f}, {0.1f, 0}, {-0.6f, 0}},
    {"Sector_C", -3.0f, 12, {{-0.75f, 0.95f}, {-0.75f, -0.95f}}, {0.45f, -0.8f}, {0.1f, 0}, {-0.6f, 0}},
};
constexpr float kSectorX = -1.0f;

// How the rest fights as sectors fall (by sectors lost): turret document, turrets firing in each
// sector, drone interval, drones per launch, swarm drones, laser sweep (degrees either side),
// seconds per swing. A sweep of 18 degrees spans about 3 units either side of the sector's line
// at the ship: room to stand clear.
const MardukStage kStages[] = {
    {"patterns/Marduk_Turret", 1, 8.0f, 1, 2, 0, 4},
    {"patterns/Marduk_Turret", 2, 6.0f, 1, 3, 12, 4},
    {"patterns/Marduk_Turret_Rage", 2, 4.5f, 2, 3, 18, 3},
};

constexpr float kCoreHealth = 16;          // base; the boss's own health adds the sectors'
constexpr host::Vec2 kCore = {0.55f, 0};   // behind sector B
constexpr float kUnlockDifficulty = 0.8f;

void BuildMarduk(host::Entity& root) {
    root.name = std::string(content::kMarduk);
    root.tag = std::string(k::Tags::ENEMY);
    root.layer = k::Layers::ENEMY;
    boss_parts::Art(root, "enemy_marduk_hull", {3.4f, 9.6f}, 0);
    // Marduk's own hits land on its core only; the sectors stand in front of it.
    auto& core = root.Add<host::CircleCollider2D>();
    core.radius = 0.6f;
    core.offset = kCore;
    auto& health = root.Add<Health>();
    float total = kCoreHealth;
    for (const SectorSpec& s : kSectors) total += s.health;
    health.health = total;         // the whole fortress: 468 at difficulty 0.8
    health.isInvulnerable = true;  // until the last sector falls
    health.effectOnDeath = std::string(content::kBossExplosion);
    root.Add<Score>().score = 20000;
    auto& boss = root.Add<Boss>();
    boss.unlockDifficulty = kUnlockDifficulty;
    boss.nameKey = "Boss_Marduk";
    auto& marduk = root.Add<Marduk>();
    auto& fight = root.Add<MardukFight>();
    fight.phases.assign(std::begin(kPhases), std::end(kPhases));
    for (std::size_t i = 0; i < fight.stages.size(); ++i) fight.stages[i] = kStages[i];
    fight.laserStagger = 1.5f;
    fight.swarmSpacing = 0.4f;
    marduk_parts::BuildCore(root, fight, kCore);
    host::Entity* sectors[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        fight.sectorWrecks[i] = &marduk_parts::BuildWreck(root, kSectors[i], kSectorX);
        sectors[i] = &marduk_parts::BuildSector(root, kSectors[i], kSectorX);
    }
    marduk.sectorA = sectors[0];
    marduk.sectorB = sectors[1];
    marduk.sectorC = sectors[2];
    boss.parts = {sectors[0], sectors[1], sectors[2]};  // the sectors over the fortress's bar
    // Shown from the last to the first as the fortress's health falls by fifths.
    boss_parts::DamageSpots(root, boss, "enemy_marduk_damage", {0.8f, 0.8f}, 6,
                            {{0.9f, 1.6f, 0}, {1.1f, -3.6f, 0}, {0.8f, 3.9f, 0}, {1.2f, -1.5f, 0}, {0.6f, 2.2f, 0}});
}

}  // namespace

std::span<const MardukFight::Phase> marduk_parts::Phases() { return kPhases; }

void RegisterMarduk(host::Engine& engine) {
    engine.templates().Register(std::string(content::kMarduk), BuildMarduk, std::string(content::kBossKind));
    marduk_parts::RegisterDrone(engine);
}
