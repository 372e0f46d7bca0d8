#pragma once
// Behaviour attached to a state of an animator controller: told when an animator enters the
// state, leaves it, or (for a state that does not loop) reaches its end. The controller holds
// factories, so every Animator gets instances of its own and their fields are per entity
// (Animator::GetBehaviour<T>() finds them).
//
// The hooks run inside the animator's frame update: they may set parameters, call Play, or
// deactivate and destroy entities (the animator stops updating once its entity is inactive).
#include <string_view>

namespace host {

class Animator;

/// The state an animator is in (or has just left), as notifications see it.
struct AnimatorStateInfo {
    std::string_view name;
    /// Seconds since the state was entered (the time source of the state: game or real).
    double time = 0;
    /// time / length; 1 and beyond at or after the end of a state that does not loop.
    float normalizedTime = 0;
    /// Seconds of one run through the state.
    float length = 0;
    bool loop = false;
};

class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// The animator left the state by a transition or by Play (not by being deactivated).
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// A state that does not loop reached the end of its length (once per entry).
    virtual void OnStateEnd(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace host
