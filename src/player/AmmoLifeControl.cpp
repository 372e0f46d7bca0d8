/*
 * DestroyMe, callable by name, deactivates the entity rather than destroying it.
 */
#include "player/AmmoLifeControl.hpp"

#include "platform/scene/Entity.hpp"

AmmoLifeControl::AmmoLifeControl() { Expose("DestroyMe", &AmmoLifeControl::DestroyMe); }

void AmmoLifeControl::DestroyMe() { entity().SetActive(false); }
