#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace host {

void Scheduler::Schedule(Component* owner, std::string_view operation, float delay) {
    entries_.push_back({owner, std::string(operation), clock_.time + delay, -1.0f, false});
}

void Scheduler::ScheduleRepeating(Component* owner, std::string_view operation, float delay, float rate) {
    // A rate of 0 would call every frame forever at one game instant; one frame apart is the least.
    entries_.push_back({owner, std::string(operation), clock_.time + delay, std::max(rate, 0.0f), false});
}

void Scheduler::Cancel(const Component* owner, std::string_view operation) {
    for (auto& e : entries_)
        if (e.owner == owner && e.operation == operation) e.cancelled = true;
}

void Scheduler::CancelAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

bool Scheduler::IsScheduled(const Component* owner, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.operation == operation;
    });
}

void Scheduler::Tick() {
    // Calls made now may schedule or cancel others: walk by index over the entries present now.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled || clock_.time + kTimeTolerance < entries_[i].due) continue;
        Component* owner = entries_[i].owner;
        std::string operation = entries_[i].operation;
        if (entries_[i].rate < 0) {
            entries_[i].cancelled = true;
        } else {
            entries_[i].due += entries_[i].rate;
            if (entries_[i].rate == 0) entries_[i].due = clock_.time + 1e-9;
        }
        caller_(*owner, operation);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

}  // namespace host
