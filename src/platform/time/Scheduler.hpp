#pragma once
// The per-component scheduler of named calls: call an operation by name after a delay, or
// repeatedly, until cancelled. Calls are made in the frame's routine pass once their game time
// has come; they go on while the component's entity is inactive (a component cancels its own
// calls on deactivation when it wants that) and end when the component is destroyed.
#include "platform/time/Clock.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Component;

class Scheduler {
public:
    /// Performs one call; the scene passes a function that calls the named operation.
    using Caller = std::function<void(Component&, const std::string&)>;

    Scheduler(const Clock& clock, Caller caller) : clock_(clock), caller_(std::move(caller)) {}

    /// Calls `operation` once, `delay` seconds of game time from now.
    void Schedule(Component* owner, std::string_view operation, float delay);
    /// Calls `operation` first after `delay` seconds, then every `rate` seconds.
    void ScheduleRepeating(Component* owner, std::string_view operation, float delay, float rate);
    /// Cancels every pending call of `operation` by `owner`.
    void Cancel(const Component* owner, std::string_view operation);
    /// Cancels every pending call by `owner`.
    void CancelAll(const Component* owner);
    bool IsScheduled(const Component* owner, std::string_view operation) const;
    /// Makes the calls that are due; called once per frame.
    void Tick();

private:
    struct Entry {
        Component* owner;
        std::string operation;
        double due;
        float rate;  // < 0: once
        bool cancelled;
    };
    const Clock& clock_;
    Caller caller_;
    std::vector<Entry> entries_;
};

}  // namespace host
