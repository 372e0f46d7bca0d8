/*
 * Runs a state machine of sprite frames, timed events and transitions from a shared controller.
 * Resolve() turns the controller's names into indices once, and ResetRun() sets the starting state
 * and parameters. Each frame, OnFrame() completes a pending entry, advances the time, fires the
 * events passed, reports the end and then tries the transitions. Play(), transitions and the first
 * entry all go through ChangeState(). Callbacks may call back into the animator, so `changes_` and
 * `requested_` tell the code still running that its state is no longer current and that it must
 * stop.
 */
#include "platform/anim/Animator.hpp"

#include "platform/log/Assert.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>

namespace host {
namespace {

using C = AnimatorController;

// Controllers are shared by many entities (and pooled copies reactivate often): each distinct
// complaint is logged once per process (whichever engine, on whichever thread, meets it first).
void Once(LogLevel level, std::string line) {
    static std::mutex guard;
    static std::unordered_set<std::string> said;
    {
        std::lock_guard lock(guard);
        // The text itself is the key, so the same complaint about an entity of another name is
        // logged separately. The lock ends with this block, so logging does not hold up another
        // thread's check.
        if (!said.insert(line).second) return;
    }
    if (level == LogLevel::Error)
        Log::Error(line);
    else
        Log::Warning(line);
}

bool IsTrigger(C::ParameterType t) { return t == C::ParameterType::Trigger; }
bool IsFloat(C::ParameterType t) { return t == C::ParameterType::Float; }
bool IsInt(C::ParameterType t) { return t == C::ParameterType::Int; }
bool IsBool(C::ParameterType t) { return t == C::ParameterType::Bool; }
bool IsBoolOrTrigger(C::ParameterType t) { return IsBool(t) || IsTrigger(t); }

// A trigger can only be tested for being set, a bool for either value, and numbers only by
// comparison. ResolveTransitions() drops a transition whose test does not fit.
bool TestFits(C::Test test, C::ParameterType type) {
    const bool flag = type == C::ParameterType::Bool || type == C::ParameterType::Trigger;
    switch (test) {
    case C::Test::If: return flag;
    case C::Test::IfNot: return type == C::ParameterType::Bool;
    case C::Test::Greater:
    case C::Test::Less: return !flag;
    case C::Test::Equals:
    case C::Test::NotEqual: return type == C::ParameterType::Int || type == C::ParameterType::Float;
    }
    return false;
}

constexpr int kMaxLoopsPerFrame = 1000;  // a tiny looping state must not stall a long frame
constexpr int kMaxHopsPerChange = 64;    // Play from entry notifications, chained

// A count and not a flag, because a Play() called from a callback opens a second guard inside the
// one held by OnFrame(). The destructor lowers it on early returns too.
struct Updating {
    int& depth;
    explicit Updating(int& d) : depth(d) { ++depth; }
    ~Updating() { --depth; }
};

}  // namespace

Animator::~Animator() = default;

std::string Animator::Where() const {
    return "animator \"" + (controller ? controller->name : std::string()) + "\" on \"" + entity().name + "\"";
}

bool Animator::Resolve() {
    if (!controller) {
        Once(LogLevel::Warning, "animator on \"" + entity().name + "\" has no controller");
        return false;
    }
    // A controller swapped from inside an update takes over at the next one: the update holds
    // references into the resolved states.
    if (resolvedFor_ != controller.get() && (updating_ == 0 || !resolvedFor_)) {
        // The reset has to follow, since `current_` still refers to the previous list of states
        // and the new parameters have no default values yet.
        ResolveController(*controller);
        ResetRun();
    }
    return !states_.empty();
}

std::vector<Animator::Trans> Animator::ResolveTransitions(const C& c, const std::string& where,
                                                          const std::vector<C::Transition>& list) {
    // The result holds indices into `states_` and `params_`, so both lists must be complete before
    // this is called. A transition with one bad condition is dropped whole; kept without that
    // condition, it would be taken too easily.
    std::vector<Trans> out;
    for (const C::Transition& t : list) {
        const std::string what = "controller \"" + c.name + "\", " + where + " transition to \"" + t.to + "\"";
        int to = -1;
        for (std::size_t i = 0; i < states_.size(); ++i)
            if (states_[i].source->name == t.to) {
                to = static_cast<int>(i);
                break;
            }
        if (to < 0) {
            Once(LogLevel::Error, what + ": no such state; left out");
            continue;
        }
        // With neither of the two, nothing would hold the transition back, and it would be taken
        // as soon as it was tried.
        if (t.conditions.empty() && !t.exitTime) {
            Once(LogLevel::Error, what + ": neither a condition nor an exit time; left out");
            continue;
        }
        Trans r{&t, to, {}};
        bool ok = true;
        for (const C::Condition& cond : t.conditions) {
            auto it = std::find_if(params_.begin(), params_.end(),
                                   [&](const Param& p) { return p.decl->name == cond.parameter; });
            if (it == params_.end()) {
                Once(LogLevel::Error, what + ": undeclared parameter \"" + cond.parameter + "\"; left out");
                ok = false;
            } else if (!TestFits(cond.test, it->decl->type)) {
                Once(LogLevel::Error, what + ": test does not fit parameter \"" + cond.parameter + "\"; left out");
                ok = false;
            } else {
                r.conditions.push_back({static_cast<int>(it - params_.begin()), cond.test, cond.threshold});
            }
        }
        if (ok) out.push_back(std::move(r));
    }
    return out;
}

void Animator::ResolveController(const C& c) {
    // The resolved lists point into the controller, so it is held here even after `controller` has
    // been swapped for another.
    held_ = controller;
    resolvedFor_ = &c;
    params_.clear();
    states_.clear();
    anyState_.clear();
    defaultState_ = 0;
    const std::string name = "controller \"" + c.name + "\"";

    for (const C::Parameter& p : c.parameters) {
        if (std::any_of(params_.begin(), params_.end(), [&](const Param& q) { return q.decl->name == p.name; })) {
            Once(LogLevel::Error, name + ": parameter \"" + p.name + "\" declared twice; the first counts");
            continue;
        }
        params_.push_back({&p, 0});
    }
    for (const C::State& s : c.states) {
        if (std::any_of(states_.begin(), states_.end(), [&](const StateRun& r) { return r.source->name == s.name; })) {
            Once(LogLevel::Error, name + ": state \"" + s.name + "\" declared twice; the first counts");
            continue;
        }
        if (s.duration < 0 || (!s.frames.empty() && !(s.frameRate > 0)))
            Once(LogLevel::Error, name + ", state \"" + s.name + "\": negative duration or no frame rate");
        StateRun run{&s, s.length(), {}, {}, {}};
        for (const C::Event& e : s.events) {
            if (e.time < 0 || (!s.loop && e.time > run.length))
                Once(LogLevel::Warning, name + ", state \"" + s.name + "\": event \"" + e.operation + "\" at " +
                                            std::to_string(e.time) + " s lies outside the state and never fires");
            run.events.push_back(&e);
        }
        // FireEvents() walks this list in order, so the events of one pass fire by time. The
        // stable sort keeps events of equal time in the order the controller lists them.
        std::stable_sort(run.events.begin(), run.events.end(),
                         [](const C::Event* a, const C::Event* b) { return a->time < b->time; });
        for (const auto& make : s.behaviours)
            if (make)
                if (auto b = make()) run.behaviours.push_back(std::move(b));
        states_.push_back(std::move(run));
    }
    if (states_.empty()) {
        Once(LogLevel::Error, name + " has no states");
        return;
    }
    // Needs a second pass, because a transition may lead to a state declared further down the
    // list.
    for (std::size_t i = 0; i < states_.size(); ++i)
        states_[i].transitions = ResolveTransitions(c, "state \"" + states_[i].source->name + "\",", states_[i].source->transitions);
    anyState_ = ResolveTransitions(c, "any-state", c.anyState);
    if (!c.defaultState.empty()) {
        auto it = std::find_if(states_.begin(), states_.end(),
                               [&](const StateRun& r) { return r.source->name == c.defaultState; });
        if (it == states_.end())
            Once(LogLevel::Error, name + ": default state \"" + c.defaultState + "\" does not exist; the first state is used");
        else
            defaultState_ = static_cast<int>(it - states_.begin());
    }
}

void Animator::ResetRun() {
    // The parameter types share one number as storage: a bool becomes exactly 0 or 1, an int
    // default of 2.7 becomes 2, and a trigger starts unset whatever its default says.
    for (Param& p : params_)
        p.value = p.decl->type == C::ParameterType::Trigger ? 0.0f
                  : p.decl->type == C::ParameterType::Bool  ? (p.decl->defaultValue != 0 ? 1.0f : 0.0f)
                  : p.decl->type == C::ParameterType::Int   ? std::trunc(p.decl->defaultValue)
                                                            : p.decl->defaultValue;
    current_ = states_.empty() ? -1 : defaultState_;
    time_ = 0;
    endNotified_ = false;
    // Nothing is announced here. The entry, with its callbacks and the events at time 0, waits for
    // OnFrame() or is replaced by an earlier Play().
    entryPending_ = current_ >= 0;
    requested_ = -1;
    // Makes Alive() fail for an update still running further up the call stack, so it does not
    // carry on with the state it started from.
    ++changes_;
}

void Animator::OnActivate() {
    if (!Resolve()) return;
    // Resolve() resets only for a new controller. This reset makes a reactivated entity start over
    // from the default state and parameters.
    ResetRun();
}

void Animator::OnFirstFrame() {
    if (!Resolve()) return;
    // Goes through the events of all states at once, so a misspelt operation shows up before its
    // state is ever played.
    for (const StateRun& s : states_)
        for (const C::Event* e : s.events)
            STARWAKE_ASSERT(entity().HasOperation(e->operation),
                            Where() + ", state \"" + s.source->name + "\": no component exposes the operation \"" +
                                e->operation + "\" of its animation event");
}

// Parameters ---------------------------------------------------------------------------------

Animator::Param* Animator::Find(std::string_view name, const char* use, bool (*accepts)(C::ParameterType)) {
    // Resolving here lets parameters be used before the first activation, though OnActivate() then
    // puts them back to their defaults.
    if (!Resolve()) return nullptr;
    for (Param& p : params_) {
        if (p.decl->name != name) continue;
        if (accepts(p.decl->type)) return &p;
        Once(LogLevel::Warning, Where() + ": parameter \"" + std::string(name) + "\" is not " + use);
        return nullptr;
    }
    Once(LogLevel::Warning, Where() + ": no parameter \"" + std::string(name) + "\"");
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p = Find(name, "a trigger", IsTrigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Find(name, "a trigger", IsTrigger)) p->value = 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = Find(name, "a float", IsFloat)) p->value = value;
}
float Animator::GetFloat(std::string_view name) {
    Param* p = Find(name, "a float", IsFloat);
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly up to 16,777,216; beyond that, neighbouring values may
    // become the same.
    if (Param* p = Find(name, "an int", IsInt)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) {
    Param* p = Find(name, "an int", IsInt);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(name, "a bool", IsBool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) {
    // Unlike SetBool(), this accepts a trigger as well; reading one leaves it set.
    Param* p = Find(name, "a bool or a trigger", IsBoolOrTrigger);
    return p && p->value != 0;
}
bool Animator::HasParameter(std::string_view name) {
    if (!Resolve()) return false;
    return std::any_of(params_.begin(), params_.end(), [&](const Param& p) { return p.decl->name == name; });
}

bool Animator::Holds(const Cond& c) const {
    const float v = params_[static_cast<std::size_t>(c.param)].value;
    switch (c.test) {
    case C::Test::If: return v != 0;
    case C::Test::IfNot: return v == 0;
    case C::Test::Greater: return v > c.threshold;
    case C::Test::Less: return v < c.threshold;
    // The comparison is exact, which suits whole numbers; a float parameter has to hold the very
    // same value as the threshold.
    case C::Test::Equals: return v == c.threshold;
    case C::Test::NotEqual: return v != c.threshold;
    }
    return false;
}

// States -------------------------------------------------------------------------------------

std::string_view Animator::currentStateName() const {
    // After a swap, `current_` still counts in the old controller's states, so no state is
    // reported until the new controller is resolved.
    if (current_ < 0 || resolvedFor_ != controller.get()) return {};
    return states_[static_cast<std::size_t>(current_)].source->name;
}

double Animator::Normalized() const {
    const double length = states_[static_cast<std::size_t>(current_)].length;
    // The time of a loop is not wrapped: 2.5 s into a 1 s loop gives 2.5, so an exit time of 2
    // means two full passes. A state without length counts as complete.
    return length > 0 ? time_ / length : 1.0;
}

AnimatorStateInfo Animator::currentState() const {
    if (current_ < 0 || resolvedFor_ != controller.get()) return {};
    const StateRun& s = states_[static_cast<std::size_t>(current_)];
    return {s.source->name, time_, static_cast<float>(Normalized()), static_cast<float>(s.length), s.source->loop};
}

int Animator::currentSpriteFrameIndex() const {
    if (current_ < 0 || resolvedFor_ != controller.get()) return -1;
    const StateRun& s = states_[static_cast<std::size_t>(current_)];
    const auto& frames = s.source->frames;
    if (frames.empty()) return -1;
    if (!(s.source->frameRate > 0)) return 0;
    // The tolerances keep float sums of frame deltas from showing a frame one update late.
    double t = time_;
    // Takes the full passes off a loop's time: 2.5 s in a 1 s loop leaves 0.5. Just before a pass
    // ends, the tolerance already counts it as done, and max() turns the tiny negative rest into
    // 0.
    if (s.source->loop && s.length > 0) t = std::max(0.0, t - std::floor((t + kTimeTolerance) / s.length) * s.length);
    const auto index = static_cast<long long>(std::floor(t * s.source->frameRate + 1e-6));
    // The clamp keeps a finished state on its last picture: 5 frames at 10 per second give index 5
    // at 0.5 s, and 4 is shown.
    return static_cast<int>(std::clamp<long long>(index, 0, static_cast<long long>(frames.size()) - 1));
}

std::string_view Animator::currentSpriteFrame() const {
    const int i = currentSpriteFrameIndex();
    if (i < 0) return {};
    return states_[static_cast<std::size_t>(current_)].source->frames[static_cast<std::size_t>(i)];
}

void Animator::Play(std::string_view state) {
    if (!Resolve()) return;
    // Taken only after Resolve(), which may still rebuild the states for a swapped controller;
    // from here on the index found below must stay valid.
    Updating guard(updating_);
    auto it = std::find_if(states_.begin(), states_.end(), [&](const StateRun& r) { return r.source->name == state; });
    if (it == states_.end()) {
        Once(LogLevel::Warning, Where() + ": Play of unknown state \"" + std::string(state) + "\"");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(Where() + ": Play(\"" + std::string(state) + "\") while not active is ignored");
        return;
    }
    // Playing the state that is already running starts it again from time 0.
    ChangeState(static_cast<int>(it - states_.begin()));
}

// Whether an update may go on: still active, and no Play has moved (or asked to move) the
// animator to another state meanwhile.
bool Animator::Alive(std::uint64_t change) const {
    return isActiveAndEnabled() && changes_ == change && requested_ < 0;
}

void Animator::ChangeState(int to) {
    if (changing_) {  // Play from a notification of this change: after it
        requested_ = to;
        return;
    }
    changing_ = true;
    for (int hops = 0; to >= 0; ++hops) {
        if (hops == kMaxHopsPerChange) {
            Once(LogLevel::Error, Where() + ": notifications keep calling Play; stopped in state \"" +
                                      states_[static_cast<std::size_t>(current_)].source->name + "\"");
            break;
        }
        // Each turn of the loop enters one state. A Play() made by its notifications only leaves
        // its target in `requested_`, which brings another turn, so chains do not recurse; of
        // several requests in one turn, the last wins.
        requested_ = -1;
        // A state whose entry is still pending was never announced, so it gets no exit either.
        if (current_ >= 0 && !entryPending_) Notify(StateEvent::Exit, current_);
        // A callback may have deactivated the animator. Leaving by break and not by return lets
        // the lines below the loop clear `changing_`, without which later changes would only be
        // queued.
        if (!isActiveAndEnabled()) break;
        current_ = to;
        time_ = 0;
        endNotified_ = false;
        entryPending_ = false;
        const std::uint64_t change = ++changes_;
        Notify(StateEvent::Enter, current_);
        // The window from 0 to 0 with its start included fires the events at time 0, which the
        // windows of later frames leave out.
        if (Alive(change)) FireEvents(0, 0, true, change);
        if (!isActiveAndEnabled()) break;
        to = requested_;
    }
    requested_ = -1;
    changing_ = false;
}

void Animator::Notify(StateEvent when, int state) {
    StateRun& s = states_[static_cast<std::size_t>(state)];
    const AnimatorStateInfo info{s.source->name, time_, static_cast<float>(s.length > 0 ? time_ / s.length : 1.0),
                                 static_cast<float>(s.length), s.source->loop};
    // While this count is above zero, removed listeners are only marked, so the indices below stay
    // valid. Notifications can nest, and the outermost one erases the marked entries.
    ++dispatching_;
    for (auto& b : s.behaviours) {
        switch (when) {
        case StateEvent::Enter: b->OnStateEnter(*this, info); break;
        case StateEvent::Exit: b->OnStateExit(*this, info); break;
        case StateEvent::End: b->OnStateEnd(*this, info); break;
        }
    }
    // By index: a callback may add or remove listeners.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // The size is read again on every turn, so a matching listener added by a callback is
        // still called for this same notification.
        if (listeners_[i].removed || listeners_[i].when != when) continue;
        if (!listeners_[i].state.empty() && listeners_[i].state != info.name) continue;
        StateCallback callback = listeners_[i].callback;  // the list may grow under the call
        callback(*this, info);
    }
    if (--dispatching_ == 0)
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

void Animator::FireEvents(double from, double to, bool includeFrom, std::uint64_t change) {
    // Both ends of the window count from the state's entry, and pass k of a loop shifts the event
    // times by k lengths. With an event at 0.5 s in a 1 s loop, a step from 1.4 to 2.6 covers
    // passes 1 and 2 and fires it for 1.5 and 2.5.
    const StateRun& s = states_[static_cast<std::size_t>(current_)];
    if (s.events.empty()) return;
    const bool loop = s.source->loop && s.length > 0;
    const double length = loop ? s.length : 0;
    long long first = loop ? static_cast<long long>(std::floor((from - kTimeTolerance) / length)) : 0;
    long long last = loop ? static_cast<long long>(std::floor((to + kTimeTolerance) / length)) : 0;
    // Passes beyond the limit are dropped and not made up later, since the next window starts at
    // the new time.
    last = std::min(last, first + kMaxLoopsPerFrame);
    for (long long k = first; k <= last; ++k) {
        for (const C::Event* e : s.events) {
            const double at = static_cast<double>(k) * length + e->time;
            // Open at the start and closed at the end, with both bounds moved by the same
            // tolerance, so an event on the border between two frames falls into just one of their
            // windows.
            const bool inside = (includeFrom ? at >= from - kTimeTolerance : at > from + kTimeTolerance) &&
                                at <= to + kTimeTolerance;
            if (!inside) continue;
            if (!entity().SendMessage(e->operation))
                Once(LogLevel::Warning, Where() + ", state \"" + s.source->name + "\": no component has the operation \"" +
                                            e->operation + "\" of its animation event");
            // The operation may have changed the state or deactivated the entity; the remaining
            // events then belong to a state that is over.
            if (!Alive(change)) return;
        }
    }
}

bool Animator::TryTransitions() {
    for (int pass = 0; pass < 2; ++pass) {
        // The any-state list goes first and so wins over the state's own transitions; within a
        // list, the first one that passes is taken.
        const std::vector<Trans>& list = pass == 0 ? anyState_ : states_[static_cast<std::size_t>(current_)].transitions;
        for (const Trans& t : list) {
            if (pass == 0 && t.to == current_ && !t.source->canTransitionToSelf) continue;
            // The exit time is a share of the length and a minimum, not a single moment: 0.75 of a
            // 2 s state allows the transition from 1.5 s onwards.
            if (t.source->exitTime && Normalized() < *t.source->exitTime - kTimeTolerance) continue;
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Cond& c) { return Holds(c); }))
                continue;
            // Triggers are used up only by the transition that is taken. They are cleared before
            // the change, so one set again by an entry callback stays set.
            for (const Cond& c : t.conditions)
                if (params_[static_cast<std::size_t>(c.param)].decl->type == C::ParameterType::Trigger)
                    params_[static_cast<std::size_t>(c.param)].value = 0;
            ChangeState(t.to);
            // One transition ends the search, so a chain of states whose conditions already hold
            // advances by one state per frame.
            return true;
        }
    }
    return false;
}

void Animator::OnFrame() {
    if (!Resolve() || current_ < 0) return;
    Updating guard(updating_);
    if (entryPending_) {  // the first frame after activation enters the default state
        ChangeState(current_);
        if (!isActiveAndEnabled()) return;
    }
    // Read after the pending entry, which raises the counter itself; read earlier, it would make
    // Alive() fail below.
    const std::uint64_t change = changes_;
    StateRun& s = states_[static_cast<std::size_t>(current_)];
    const bool real = unscaledTime || s.source->unscaledTime;
    const double dt = real ? clock().unscaledDeltaTime : clock().deltaTime;
    const double before = time_;
    time_ += dt;
    if (!s.source->loop) time_ = std::min(time_, s.length);
    // A finished state that does not loop, or a clock standing still, leaves the time unchanged,
    // and there is no window to search.
    if (time_ > before) {
        FireEvents(before, time_, false, change);
        if (!Alive(change)) return;
    }
    if (!s.source->loop && !endNotified_ && time_ >= s.length - kTimeTolerance) {
        // Set before the callbacks, so the end is reported once per entry. It goes out before the
        // transitions are tried, so a listener can set a parameter that they test in this same
        // frame.
        endNotified_ = true;
        Notify(StateEvent::End, current_);
        if (!Alive(change)) return;
    }
    TryTransitions();
}

// Listeners ----------------------------------------------------------------------------------

std::uint64_t Animator::AddStateListener(StateEvent when, std::string state, StateCallback callback) {
    // Counted up and not taken from the position in the list, which shifts when listeners are
    // erased.
    const std::uint64_t id = nextListener_++;
    listeners_.push_back({id, when, std::move(state), std::move(callback)});
    return id;
}

void Animator::RemoveStateListener(std::uint64_t id) {
    for (Listener& l : listeners_)
        if (l.id == id) l.removed = true;
    // During a notification the mark alone silences the listener, and Notify() erases it
    // afterwards. An unknown id changes nothing.
    if (dispatching_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

}  // namespace host
