#pragma once
// The level area: the entity tagged "LevelArea" whose trigger collider is the region obstacles
// live in (an Obstacle that leaves it is removed). It travels at a constant speed to
// (levelWidth, its own starting y) and stays there. The speed is the length of the reference
// path (0, 0) to (levelWidth, levelHeight) over levelTime, so it arrives after exactly
// levelTime seconds only when it starts levelWidth away with levelHeight 0.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

class LevelArea : public host::Component {
public:
    /// Height term of the reference path, world units.
    float levelHeight = 0;
    /// The x the area travels to, world units.
    float levelWidth = 0;
    /// Seconds of game time the reference path takes.
    float levelTime = 50;

    void OnFirstFrame() override;
    void OnFrame() override;

    /// World units per second.
    float speed() const { return (levelEnd_ - levelStart_).Magnitude() / levelTime; }

private:
    host::Vec2 levelStart_;
    host::Vec2 levelEnd_;
    host::Vec2 levelEndMoveTo_;
};
