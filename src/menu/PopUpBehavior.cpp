/*
 * Lets an animation end its own pop-up through a named operation.
 */
#include "menu/PopUpBehavior.hpp"

#include "platform/scene/Scene.hpp"

PopUpBehavior::PopUpBehavior() { Expose("DestroyMe", &PopUpBehavior::DestroyMe); }

void PopUpBehavior::DestroyMe() { scene().Destroy(entity()); }
