#pragma once
// A behaviour on an animation state (not a component): when the animator leaves the state it
// deactivates the entity in `gameObject`, which hands a pooled effect back to its pool. Set the
// field on the animator's own instance (Animator::GetBehaviour<ExplosionBehavior>()); an empty
// or destroyed reference does nothing.
#include "platform/anim/AnimatorStateBehaviour.hpp"
#include "platform/scene/EntityRef.hpp"

class ExplosionBehavior : public host::AnimatorStateBehaviour {
public:
    /// The entity to switch off.
    host::EntityRef gameObject;

    void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& state) override;
};
