#pragma once
// The description of an animation controller: parameters, states (length, sprite frames,
// events, behaviours) and transitions. Plain data, built in code by the scene data and shared
// between the entities that use it (Animator::controller holds it by shared pointer); do not
// change a controller once animators use it.
//
//   using C = host::AnimatorController;
//   auto gun = std::make_shared<C>();
//   gun->name = "Gun";
//   gun->parameters = {{"Shooting", C::ParameterType::Trigger}};
//   gun->states = {
//       {.name = "Idle", .loop = true, .frames = {"gun_0"},
//        .transitions = {{.to = "Fire", .conditions = {C::Trigger("Shooting")}}}},
//       {.name = "Fire", .frames = {"gun_1", "gun_2"}, .frameRate = 24,
//        .transitions = {{.to = "Idle", .exitTime = 1}}},
//   };
//
// Mistakes in a controller (a transition to a state that does not exist, a condition on an
// undeclared parameter or of the wrong kind) are logged once, naming the controller and the
// state, and the faulty part is left out.
#include "platform/anim/AnimatorStateBehaviour.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct AnimatorController {
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        /// The value after every activation (bool: non-zero is true; triggers start unset).
        float defaultValue = 0;
    };

    /// If: a trigger is set or a bool is true; IfNot: the opposite. Greater, Less, Equals,
    /// NotEqual compare a float or an int with `threshold`.
    enum class Test { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Test test = Test::If;
        float threshold = 0;
    };
    static Condition Trigger(std::string name) { return {std::move(name), Test::If, 0}; }
    static Condition IsTrue(std::string name) { return {std::move(name), Test::If, 0}; }
    static Condition IsFalse(std::string name) { return {std::move(name), Test::IfNot, 0}; }
    static Condition Greater(std::string name, float v) { return {std::move(name), Test::Greater, v}; }
    static Condition Less(std::string name, float v) { return {std::move(name), Test::Less, v}; }
    static Condition Equals(std::string name, float v) { return {std::move(name), Test::Equals, v}; }
    static Condition NotEqual(std::string name, float v) { return {std::move(name), Test::NotEqual, v}; }

    /// Fires when every condition holds and, with an exit time, once the state's normalised
    /// time has reached it (1: the end of the state; 2: the end of the second run of a looping
    /// one). It needs at least one condition or an exit time. The triggers it tests are
    /// consumed when it fires. At most one transition fires per frame; the any-state
    /// transitions are tried first, then the current state's, each list in order.
    struct Transition {
        std::string to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        /// Any-state transitions only: whether it may restart the state it leads to.
        bool canTransitionToSelf = true;
    };

    /// Calls the named operation on the entity (Entity::SendMessage) when the state's time
    /// passes `time` seconds; an event at 0 fires on entering the state, and a looping state
    /// fires its events on every run.
    struct Event {
        float time = 0;
        std::string operation;
    };

    using BehaviourFactory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    struct State {
        std::string name;
        /// Seconds of one run; 0 with sprite frames: frames / frameRate.
        float duration = 0;
        bool loop = false;
        /// Runs on real time, also while the time scale is 0 (pause menus).
        bool unscaledTime = false;
        /// Sprite names shown in turn at `frameRate` frames per second.
        std::vector<std::string> frames;
        float frameRate = 12;
        std::vector<Transition> transitions;
        std::vector<Event> events;
        std::vector<BehaviourFactory> behaviours;

        /// Seconds of one run through the state.
        float length() const {
            if (duration > 0) return duration;
            if (!frames.empty() && frameRate > 0) return static_cast<float>(frames.size()) / frameRate;
            return 0;
        }
    };

    /// Names the controller in log lines.
    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// The state every activation starts in; empty: the first state.
    std::string defaultState;
    /// Transitions tried from whatever state the animator is in.
    std::vector<Transition> anyState;
};

}  // namespace host
