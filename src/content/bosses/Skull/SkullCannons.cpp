// The Skull's three cannons: in its eyes, in the lamp on its brow and in its mouth. Each is a
// pattern emitter on a child entity; the Skull sets a phase's document on it when it fires.
#include "bosses/Skull.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

void skull_parts::BuildCannons(host::Entity& root, Skull& skull) {
    skull.cannons[Skull::Eyes] = boss_parts::Cannon(root, "Eye_Cannon", {0, 0.38f, 0});  // between the burning eyes
    skull.cannons[Skull::Head] = boss_parts::Cannon(root, "Head_Cannon", {0, 1.3f, 0});  // the lamp on the brow
    skull.cannons[Skull::Jaw] = boss_parts::Cannon(root, "Jaw_Cannon", {0, -1.05f, 0});  // inside the open mouth
}
