#pragma once
// A short-lived effect (a hit spark, an explosion): its animation calls SetInactive by name at
// its end, which hands a pooled effect back to its pool.
#include "platform/scene/Component.hpp"

class Effect : public host::Component {
public:
    Effect();
    /// Deactivates the effect's entity.
    void SetInactive();
};
