#pragma once
// A short-lived effect (a hit spark, an explosion): its animation calls SetInactive by name at
// its end, which hands a pooled effect back to its pool. With reduced flashes chosen
// (options::kReduceFlashes) each activation draws its sprites, and its children's (a boss's
// blasts), in a soft warm tint at half strength over their own colours (as they were at its
// first activation), instead of white-hot.
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"

#include <utility>
#include <vector>

namespace host {
class SpriteRenderer;
}

class Effect : public host::Component {
public:
    /// The tint of an effect with reduced flashes.
    static constexpr host::Color kSoftTint{1, 0.75f, 0.5f, 0.5f};

    Effect();
    void OnActivate() override;
    /// Deactivates the effect's entity.
    void SetInactive();

private:
    std::vector<std::pair<host::SpriteRenderer*, host::Color>> own_;
    bool found_ = false;
};
