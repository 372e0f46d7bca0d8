#include "player/Defender.hpp"

#include "platform/scene/Entity.hpp"

#include <cmath>
#include <numbers>

void Defender::OnFirstFrame() { objectToOrbit = entity().parent(); }

void Defender::Turn(host::Vec3 centre, float frameTime) {
    // About the z axis through the centre: the position and the defender's own heading.
    const float degrees = orbitRoationSpeed * frameTime;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const host::Vec3 d = entity().position() - centre;
    entity().SetPosition(centre + host::Vec3{d.x * c - d.y * s, d.x * s + d.y * c, d.z});
    entity().SetRotation(entity().rotation() + degrees);
}
