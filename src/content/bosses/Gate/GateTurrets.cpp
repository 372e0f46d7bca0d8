// The Gate's turrets: a top and a bottom one, each with a second, aimed emitter, the core's and
// two on the body. The reactors' turrets are built with the reactors.
#include "bosses/Gate.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

namespace {

/// An emitter on `document` ("": a phase sets it when it fires).
host::PatternEmitter* Emitter(host::Entity& parent, std::string name, host::Vec3 at, const char* document) {
    host::Entity& e = parent.scene().CreateEntity(std::move(name), &parent);
    e.localPosition = at;
    auto& emitter = e.Add<host::PatternEmitter>();
    emitter.document = document;
    return &emitter;
}

/// A turret's art with its emitter; the art stays on screen while the emitter is silent.
host::PatternEmitter* Turret(host::Entity& root, std::string name, host::Vec3 at, const char* document) {
    host::PatternEmitter* emitter = Emitter(root, std::move(name), at, document);
    boss_parts::Art(emitter->entity(), "enemy_gate_turret", {0.7f, 0.5f}, 2);
    return emitter;
}

}  // namespace

void gate_parts::BuildTurrets(host::Entity& root, Gate& gate) {
    // One turret at the top and one at the bottom each fire the plain and the aimed phase.
    gate.cannons[Gate::Top] = Turret(root, "Turret_Top", {-1.05f, 2.6f, 0}, "");
    gate.cannons[Gate::TopAimed] = Emitter(gate.cannons[Gate::Top]->entity(), "Aimed", {}, "");
    gate.cannons[Gate::Bottom] = Turret(root, "Turret_Bot", {-1.05f, -2.6f, 0}, "");
    gate.cannons[Gate::BottomAimed] = Emitter(gate.cannons[Gate::Bottom]->entity(), "Aimed", {}, "");
    gate.bodyTurrets[0] = Turret(root, "Turret_Body_1", {-0.7f, 1.25f, 0}, "patterns/Gate_Turret_Body");
    gate.bodyTurrets[1] = Turret(root, "Turret_Body_2", {-0.7f, -1.25f, 0}, "patterns/Gate_Turret_Body");
    gate.coreTurret = Emitter(root, "Turret_Core", {-0.75f, 0, 0}, "patterns/Gate_Turret_Core");
}
