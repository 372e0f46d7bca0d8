#include "platform/render/WorldQuad.hpp"

#include "platform/scene/Entity.hpp"

#include <cmath>

namespace host {

WorldQuad WorldQuad::Of(const Entity& entity, Vec2 size, Vec2 pivot) {
    const float rotation = entity.rotation();
    // Most sprites are not turned: cos 0 and sin 0 are exactly 1 and 0, so skipping them
    // gives the same box.
    if (rotation == 0) return Placed(entity, size, pivot, rotation, 1, 0);
    return Placed(entity, size, pivot, rotation, std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad));
}

}  // namespace host
