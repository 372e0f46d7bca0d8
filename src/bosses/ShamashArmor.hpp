#pragma once
// One of Shamash's armour parts: a child entity with its own Health. Before its first frame it
// finds the Shamash on its entity or the nearest ancestor and makes its own Health vulnerable,
// so the part can be shot from the start, the entry included. Deactivated with its health at 0
// or below (destroyed), it tells Shamash (ArmorDestroyed) and throws its `debris` off, a pooled
// copy placed and turned as the part was; a deactivation with health left (the boss leaving the
// scene) does neither.
#include "platform/scene/Component.hpp"

#include <string>

class Health;
class Shamash;

class ShamashArmor : public host::Component {
public:
    /// The pooled template of the piece that breaks away when the part is destroyed ("" none).
    std::string debris;

    void OnFirstFrame() override;
    void OnDeactivate() override;

    Shamash* shamash() const { return shamash_; }

private:
    Health* health_ = nullptr;
    Shamash* shamash_ = nullptr;
};
