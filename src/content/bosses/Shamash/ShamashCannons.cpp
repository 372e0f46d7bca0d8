// Shamash's two cannons: the core cannon at the heart of the sun and the barrel cannon at the
// muzzle of the barrel that points out through the gap in the plates.
#include "bosses/Shamash.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

void shamash_parts::BuildCannons(host::Entity& root, Shamash& shamash) {
    shamash.cannons[Shamash::Core] = boss_parts::Cannon(root, "Core_Cannon", {0, 0, 0});
    host::Entity& barrel = root.scene().CreateEntity("Barrel", &root);
    barrel.localPosition = {-1.2f, 0, 0};
    boss_parts::Art(barrel, "enemy_shamash_barrel", {1.4f, 0.56f}, -1);  // under the body it comes out of
    shamash.cannons[Shamash::Barrel] = boss_parts::Cannon(barrel, "Barrel_Cannon", {-0.66f, 0, 0});  // at the muzzle
}
