// The Spinner's two cannons, on the rim of its hub above and below.
#include "bosses/Spinner.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Spinner/SpinnerTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

namespace {

constexpr float kCannonY = 1.2f;  // hub-local height of each cannon

host::PatternEmitter* Cannon(host::Entity& root, const char* name, float y) {
    host::Entity& e = root.scene().CreateEntity(name, &root);
    e.localPosition = {-0.1f, y, 0};
    boss_parts::Art(e, "enemy_spinner_cannon", {0.9f, 0.6f}, 2);
    return &e.Add<host::PatternEmitter>();  // each phase sets its document before it fires
}

}  // namespace

void spinner_parts::BuildCannons(host::Entity& root, Spinner& spinner) {
    spinner.cannons[Spinner::Top] = Cannon(root, "Cannon_Top", kCannonY);
    spinner.cannons[Spinner::Bottom] = Cannon(root, "Cannon_Bot", -kCannonY);
}
