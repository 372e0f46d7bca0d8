#pragma once
// Steers the player's ship with the primary pointer, in one of two modes: `Absolute` (the ship
// chases a point `fingerLead` units ahead, right, of the finger) and `Relative` (the ship repeats
// the finger's movement `relativeGain` times over, inside a box of the screen). Both come from
// the player's options when the ship activates (by default one unit, and ten times). Also feeds the ship's animation its
// vertical speed ("Speed", world units per second) and turns body contact with enemies and
// obstacles into damage. While a known level run is in `initializing` or `start` the pointer
// moves nothing.
//
// On a desktop the keys (arrows, WASD) and a gamepad's left stick or d-pad steer too, whenever
// the pointer is not held (Input::direction): in `Relative` mode they move the ship itself at
// `keySpeed`, as a finger sliding at that speed would; in `Absolute` mode they move the point the
// ship chases at `keySpeed`, starting from where the ship is, and the ship follows it as it
// follows a finger and comes to rest on it when the keys are let go. Both stay inside the
// Relative box of the screen. The pointer wins while it is held and takes the point over.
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
    /// How fast the keys move the ship (Relative) or its target point (Absolute), in world
    /// units per second at full tilt (a stick pushed part way moves slower).
    float keySpeed = 9;
    /// Absolute mode: world units the ship flies ahead (+x) of the finger, so the finger does
    /// not cover it.
    float fingerLead = 1;
    /// Relative mode: world units the ship moves per world unit the finger moves.
    float relativeGain = 10;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerBegin(host::Collider& other) override;

    void ChangeControls(Type newType) { controlType = newType; }
    void GetLevel(Level* newLevel) { level_ = newLevel; }
    /// One movement step; called from the physics step.
    void Movement_Control();
    /// One movement step of the keys with the held `direction`; called by Movement_Control
    /// while the pointer is not held.
    void Key_Control(host::Vec2 direction);

    /// Rate of the movement interpolation, per second.
    float playerSpeed() const { return player_Speed_; }
    host::Vec3 startingPos() const { return startingPos_; }

private:
    Level* level_ = nullptr;
    float player_Speed_ = 10;
    /// The pointer's world position at the previous physics step of the current press, and
    /// its screen position then.
    host::Vec3 startingPos_;
    host::Vec2 startScreen_;
    /// The ship's position at the end of the previous physics step.
    host::Vec3 previousPos_;
    host::Entity* transform_ = nullptr;
    host::Animator* animator_ = nullptr;
    /// The previous movement step was a Relative step of the current press, so startingPos_
    /// holds the finger of that step.
    bool tracking_ = false;
    /// The point the keys move in Absolute mode, while they have one (world units).
    host::Vec3 keyTarget_;
    bool keyTargetSet_ = false;
    /// A press began since the last physics step, at this screen position (seen by the
    /// per-frame hook, so also a press in a frame without a physics step).
    bool pressPending_ = false;
    host::Vec2 pressAt_;
};
