#pragma once
// The animation controller of one entity: runs an AnimatorController's states in the frame
// phase (per-frame hooks), on game time — frozen while the time scale is 0, except states
// marked unscaledTime (or every state when `unscaledTime` is set here), which run on real time.
//
// One frame: the state's time advances; the events it passed call their operations on the
// entity; a state that does not loop and reached its end notifies End; then at most one
// transition fires (exit of the old state, entry of the new one with its events at time 0).
// While time is frozen, transitions on parameters and triggers still fire; time does not run.
//
// Every activation starts afresh: parameters at their defaults, triggers unset, the default
// state entered in the next frame. A trigger stays set until a transition consumes it or it is
// reset. Parameters that the controller does not declare are refused with a warning (once per
// name). Notifications (state behaviours, then listeners) run inside the update; once the
// entity is deactivated there, the update stops.
#include "platform/anim/AnimatorController.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Animator : public Component {
public:
    enum class StateEvent { Enter, Exit, End };
    using StateCallback = std::function<void(Animator&, const AnimatorStateInfo&)>;

    std::shared_ptr<const AnimatorController> controller;
    /// Every state on real time (an animator of a pause menu).
    bool unscaledTime = false;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}
    ~Animator() override;

    // Parameters.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// A bool's value, or whether a trigger is set.
    bool GetBool(std::string_view name);
    bool HasParameter(std::string_view name);

    // States.
    /// Leaves the current state for `state` now (exit, then entry with its time-0 events).
    /// Refused with a warning for an unknown state or while the animator is not active.
    void Play(std::string_view state);
    /// The current state's name; "" without a usable controller.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    AnimatorStateInfo currentState() const;
    /// The sprite name of the current frame; "" when the state shows no sprite frames.
    std::string_view currentSpriteFrame() const;
    /// Index into the current state's frames; -1 when it has none.
    int currentSpriteFrameIndex() const;

    // Notifications.
    /// Calls `callback` when the animator enters, leaves or reaches the end of `state` (""
    /// for every state). Returns an id for RemoveStateListener. Listeners that capture
    /// other components must be removed before those go away.
    std::uint64_t AddStateListener(StateEvent when, std::string state, StateCallback callback);
    void RemoveStateListener(std::uint64_t id);
    /// The first state behaviour of type T on any state (each animator has its own instances).
    template <class T>
    T* GetBehaviour() {
        Resolve();
        for (auto& s : states_)
            for (auto& b : s.behaviours)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    /// Resolves the controller now rather than at the first activation, for a copy made ahead
    /// of its use (a pool's), whose first activation then allocates nothing.
    void Prepare() { Resolve(); }

    void OnActivate() override;
    /// Every animation event's operation must exist on the entity by its first frame (when all
    /// its components are made): a misspelt name fails here, loudly, not as a warning later.
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Param {
        const AnimatorController::Parameter* decl;
        float value = 0;  // floats, ints (exact to 2^24), bools and triggers (non-zero: set)
    };
    struct Cond {
        int param;
        AnimatorController::Test test;
        float threshold;
    };
    struct Trans {
        const AnimatorController::Transition* source;
        int to;
        std::vector<Cond> conditions;
    };
    struct StateRun {
        const AnimatorController::State* source;
        double length;
        std::vector<Trans> transitions;
        std::vector<const AnimatorController::Event*> events;  // by time
        std::vector<std::unique_ptr<AnimatorStateBehaviour>> behaviours;
    };
    struct Listener {
        std::uint64_t id;
        StateEvent when;
        std::string state;
        StateCallback callback;
        bool removed = false;
    };

    bool Resolve();
    void ResolveController(const AnimatorController& c);
    std::vector<Trans> ResolveTransitions(const AnimatorController& c, const std::string& where,
                                          const std::vector<AnimatorController::Transition>& list);
    void ResetRun();
    Param* Find(std::string_view name, const char* use, bool (*accepts)(AnimatorController::ParameterType));
    bool Holds(const Cond& c) const;
    bool Alive(std::uint64_t change) const;
    void ChangeState(int to);
    void Notify(StateEvent when, int state);
    void FireEvents(double from, double to, bool includeFrom, std::uint64_t change);
    bool TryTransitions();
    double Normalized() const;
    std::string Where() const;

    const AnimatorController* resolvedFor_ = nullptr;
    std::shared_ptr<const AnimatorController> held_;  // keeps the resolved controller alive
    std::vector<Param> params_;
    std::vector<StateRun> states_;
    std::vector<Trans> anyState_;
    int defaultState_ = 0;

    int current_ = -1;
    double time_ = 0;
    bool entryPending_ = false;
    bool endNotified_ = false;
    bool changing_ = false;
    int requested_ = -1;
    std::uint64_t changes_ = 0;

    std::vector<Listener> listeners_;
    std::uint64_t nextListener_ = 1;
    int dispatching_ = 0;
    int updating_ = 0;
};

}  // namespace host
