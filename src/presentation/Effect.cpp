/*
 * Exposes by name the one call that switches its entity off.
 */
#include "presentation/Effect.hpp"

#include "platform/scene/Entity.hpp"

Effect::Effect() { Expose("SetInactive", &Effect::SetInactive); }

void Effect::SetInactive() { entity().SetActive(false); }
