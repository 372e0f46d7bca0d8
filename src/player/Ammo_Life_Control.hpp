#pragma once
// Ends a short-lived shot: its animation calls DestroyMe by name at the end, which switches the
// shot off (a pooled one returns to its pool).
#include "platform/scene/Component.hpp"

class Ammo_Life_Control : public host::Component {
public:
    Ammo_Life_Control();
    void DestroyMe();
};
