#include "content/bosses/Gate/GateTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Gate.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/BossParts.hpp"
#include "core/PrefsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

#include <iterator>
#include <string>

namespace {

// The Gate's fight, phase by phase, again from the first after the last: seconds of the move
// (the phase's turrets firing), seconds they fire on after that, seconds of silence closing the
// phase, and what each turret fires.
//  name              move         length  more  rest  shots {turret, document}
const Gate::Phase kPhases[] = {
    {"TurretFire",      &Gate::Fire, 20,     0,    4,    {{{Gate::Top, "patterns/Gate_Turret_Top"},
                                                            {Gate::Bottom, "patterns/Gate_Turret_Bot"}}}},
    {"ReactorFire",     &Gate::Fire, 20,     0,    4,    {{{Gate::ReactorTop, "patterns/Gate_Reactor"},
                                                            {Gate::ReactorBottom, "patterns/Gate_Reactor"}}}},
    {"TurretFireAimed", &Gate::Fire, 20,     6,    0,    {{{Gate::TopAimed, "patterns/Gate_Turret_Top_2"},
                                                            {Gate::BottomAimed, "patterns/Gate_Turret_Bot_2"}}}},
};

/// Armour that stops the player's shots without taking damage (tagged Enemy, no Health).
void Armour(host::Entity& root, const char* name, host::Vec3 at, host::Vec2 size) {
    host::Entity& e = root.scene().CreateEntity(name, &root);
    e.tag = std::string(k::Tags::ENEMY);
    e.layer = k::Layers::ENEMY;
    e.localPosition = at;
    e.Add<host::BoxCollider2D>().size = size;
}

void BuildGate(host::Entity& root) {
    // 20 hit points: 22 on a new profile, two ten-second windows of one gun's fire on the open
    // core; 220 at difficulty 1. The first boss, chosen at every difficulty a profile can hold
    // (the difficulty window goes below 0), so that every level has one.
    Boss& boss = boss_parts::Body(root, content::kGate, 20, 5000, PrefsManager::kLowestDifficulty, "Boss_Gate");
    boss_parts::Art(root, "enemy_gate_body", {3.0f, 7.6f}, 0);
    // The Gate's own hits land on its core only; the shield stands in front of it.
    auto& core = root.Add<host::CircleCollider2D>();
    core.radius = 0.45f;
    core.offset = {-0.55f, 0};
    auto& gate = root.Add<Gate>();
    gate.phases.assign(std::begin(kPhases), std::end(kPhases));
    gate_parts::BuildTurrets(root, gate);
    gate_parts::BuildCoreAndReactors(root, gate);
    boss.parts = {&gate.reactorTopHealth->entity(), &gate.reactorBotHealth->entity()};  // over the core's bar
    gate.shieldDownTime = 10;
    // Behind the turrets, the reactors and the core, so those stay open to fire.
    Armour(root, "Armour", {0.85f, 0, 0}, {1.1f, 7.2f});
    // Shown from the last to the first as the health falls by quarters.
    boss_parts::DamageSpots(root, boss, "enemy_gate_damage", {0.7f, 0.7f}, 3,
                            {{0.3f, -0.4f, 0}, {0.6f, 2.8f, 0}, {-0.6f, -3.0f, 0}, {0.9f, 1.0f, 0}});
}

}  // namespace

std::span<const Gate::Phase> gate_parts::Phases() { return kPhases; }

void RegisterGate(host::Engine& engine) {
    engine.templates().Register(std::string(content::kGate), BuildGate, std::string(content::kBossKind));
}
