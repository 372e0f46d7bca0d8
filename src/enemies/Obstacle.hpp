#pragma once
// An obstacle (an asteroid): it may spin, and it is removed from the scene for good once it
// leaves the level area (its trigger contact with the entity tagged "LevelArea" ends). One that
// never entered the area is never removed by it. What touching it does is the others' business:
// the ship takes a hit, shots damage its Health.
#include "platform/scene/Component.hpp"

class Obstacle : public host::Component {
public:
    /// Whether the obstacle spins.
    bool rotation = false;
    /// Degrees per second about the view axis (counter-clockwise when positive).
    float rotationSpeed = 1;

    void OnFrame() override;
    void OnTriggerEnd(host::Collider& other) override;
};
