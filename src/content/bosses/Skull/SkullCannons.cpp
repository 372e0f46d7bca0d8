// The Skull's three cannons: in its eyes, in the lamp on its brow and in its mouth. Each is a
// pattern emitter on a child entity; the Skull sets the document on a cannon when it fires.
#include "bosses/Skull.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

void skull_parts::BuildCannons(host::Entity& root, Skull& skull) {
    skull.eyeCannon = boss_parts::Cannon(root, "Eye_Cannon", {0, 0.38f, 0});    // between the burning eyes
    skull.headCannon = boss_parts::Cannon(root, "Head_Cannon", {0, 1.3f, 0});   // the lamp on the brow
    skull.jawCannon = boss_parts::Cannon(root, "Jaw_Cannon", {0, -1.05f, 0});   // inside the open mouth
    skull.skullAttack_1 = "patterns/Skull_1";
    skull.skullAttack_2 = "patterns/Skull_2";
    skull.skullAttack_3 = "patterns/Skull_3";
}
