// The Gate's core with its outline, the shield in front of it and the two reactors that hold
// the shield up (each with its own health and the turret of the reactor phase).
#include "bosses/Gate.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "combat/Score.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

#include <string>

namespace {

Health* Reactor(host::Entity& root, const char* name, float y, Gate& gate) {
    host::Entity& e = root.scene().CreateEntity(name, &root);
    e.tag = std::string(k::Tags::ENEMY);
    e.layer = k::Layers::ENEMY;
    e.localPosition = {-0.15f, y, 0};
    boss_parts::Art(e, "enemy_gate_reactor", {0.9f, 0.9f}, 2);
    e.Add<host::CircleCollider2D>().radius = 0.4f;
    auto& health = e.Add<Health>();
    health.isInvulnerable = true;  // until the combat starts
    health.health = 10;            // 11 on a new profile, 110 at difficulty 1
    health.effectOnDeath = std::string(content::kExplosion);
    e.Add<Score>().score = 500;
    host::Entity& turret = root.scene().CreateEntity("Turret", &e);
    turret.localPosition = {-0.3f, 0, 0};
    gate.cannons[y > 0 ? Gate::ReactorTop : Gate::ReactorBottom] = &turret.Add<host::PatternEmitter>();
    return &health;
}

}  // namespace

void gate_parts::BuildCoreAndReactors(host::Entity& root, Gate& gate) {
    host::Entity& core = root.scene().CreateEntity("Core", &root);
    core.localPosition = {-0.55f, 0, 0};
    boss_parts::Art(core, "enemy_gate_core", {1.0f, 1.0f}, 1);
    host::Entity& outline = root.scene().CreateEntity("Core_Outline", &core);
    gate.coreOutline = &boss_parts::Art(outline, "enemy_gate_core_outline", {1.3f, 1.3f}, 2);
    gate.coreOutline->color = {1.0f, 0.76f, 0.3f, 0};  // amber, hidden while the shield stands

    host::Entity& shield = root.scene().CreateEntity("Shield", &root);
    shield.tag = std::string(k::Tags::ENEMY);  // stops the player's shots; takes no damage
    shield.layer = k::Layers::ENEMY;
    shield.localPosition = {-1.3f, 0, 0};
    boss_parts::Art(shield, "enemy_gate_shield", {0.8f, 2.6f}, 4);
    shield.Add<host::BoxCollider2D>().size = {0.5f, 2.5f};
    gate.shield = &shield;

    gate.reactorTopHealth = Reactor(root, "Reactor_Top", 1.9f, gate);
    gate.reactorBotHealth = Reactor(root, "Reactor_Bot", -1.9f, gate);
}
