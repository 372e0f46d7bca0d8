/*
 * Binds a named operation to the destruction of the component's own entity.
 */
#include "menu/PopUp_Behavior.hpp"

#include "platform/scene/Scene.hpp"

PopUp_Behavior::PopUp_Behavior() { Expose("DestroyMe", &PopUp_Behavior::DestroyMe); }

void PopUp_Behavior::DestroyMe() { scene().Destroy(entity()); }
