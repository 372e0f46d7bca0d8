#pragma once
// Ends a short-lived shot: its animation calls DestroyMe by name at the end, which switches the
// shot off (a pooled one returns to its pool).
#include "platform/scene/Component.hpp"

class AmmoLifeControl : public host::Component {
public:
    AmmoLifeControl();
    void DestroyMe();
};
