#pragma once
// The hangar's layers shift with the tilt of the device: every frame, with a the accelerometer's
// x (g; on a desktop the mouse's place stands in for it), layer i (from 0) glides towards
// (a x 9 x (i + 1), 0) by dt of the remaining way, so later layers move further. With the device
// flat, or with reduced motion chosen (options::kReduceMotion), every layer glides back to (0, 0).
//
// A layer's position is its local position under its parent, in the hangar art's pixels: the
// scene gives each layer a parent scaled to 100 pixels a world unit, as the sprites are drawn.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <vector>

class HangarParallax : public host::Component {
public:
    /// The layers, back to front (set in the scene).
    std::vector<host::EntityRef> hangarPlanes;

    void OnFrame() override;

private:
    host::Vec2 newPos;
};
