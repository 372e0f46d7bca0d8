/*
 * Deactivates the entity instead of destroying it, so it can be activated again.
 */
#include "player/Ammo_Life_Control.hpp"

#include "platform/scene/Entity.hpp"

Ammo_Life_Control::Ammo_Life_Control() { Expose("DestroyMe", &Ammo_Life_Control::DestroyMe); }

void Ammo_Life_Control::DestroyMe() { entity().SetActive(false); }
