#pragma once
// Steers the player's ship with the primary pointer, in one of two modes: `Absolute` (the ship
// chases a point one unit right of the finger) and `Relative` (the ship repeats the finger's
// movement ten times over, inside a box of the screen). Also feeds the ship's animation its
// vertical speed ("Speed", world units per second) and turns body contact with enemies and
// obstacles into damage. While a known level run is in `initializing` or `start` the pointer
// moves nothing.
#include "core/GameTypes.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"

namespace host {
class Animator;
}

class Controls : public host::Component {
public:
    using Type = ControlType;

    Type controlType = Type::Absolute;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(host::Collider& other) override;

    void ChangeControls(Type newType) { controlType = newType; }
    void GetLevel(Level* newLevel) { level_ = newLevel; }
    /// One movement step; called from the physics step.
    void Movement_Control();

    /// Rate of the movement interpolation, per second.
    float playerSpeed() const { return player_Speed_; }
    host::Vec3 startingPos() const { return startingPos_; }

private:
    Level* level_ = nullptr;
    float player_Speed_ = 10;
    /// The pointer's world position at the previous physics step of the current press.
    host::Vec3 startingPos_;
    /// The ship's position at the end of the previous physics step.
    host::Vec3 previousPos_;
    host::Entity* transform_ = nullptr;
    host::Animator* animator_ = nullptr;
    /// The previous movement step was a Relative step of the current press, so startingPos_
    /// holds the finger of that step.
    bool tracking_ = false;
};
