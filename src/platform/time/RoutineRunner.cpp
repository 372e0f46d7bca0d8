#include "platform/time/RoutineRunner.hpp"

#include <algorithm>

namespace host {

RoutineRunner::~RoutineRunner() {
    for (auto& r : records_)
        if (r && !r->dead && r->handle) r->handle.destroy();
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord& r = *record;
    r.id = nextId_++;
    r.owner = owner;
    r.runner = this;
    r.handle = routine.Release();
    if (!r.handle) return {};
    r.handle.promise().record = &r;
    records_.push_back(std::move(record));
    byId_[r.id] = &r;
    byOwner_[owner].push_back(&r);
    RoutineHandle handle{r.id, this};
    Resume(r);
    return handle;
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->dead && !it->second->stopRequested;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    RoutineRecord& r = *it->second;
    r.stopRequested = true;
    if (r.running == 0) Finish(r);
}

void RoutineRunner::StopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    std::vector<RoutineRecord*> mine = it->second;  // Finish edits the owner's list
    for (RoutineRecord* r : mine) {
        r->stopRequested = true;
        if (r->running == 0) Finish(*r);
    }
}

bool RoutineRunner::Due(const RoutineRecord& r) const {
    if (r.dead || r.stopRequested || r.running > 0) return false;
    if (r.suspendedFrame == clock_.frameCount) return false;  // never twice in one frame
    switch (r.wait) {
    case RoutineRecord::Wait::None: return true;
    case RoutineRecord::Wait::NextFrame: return true;
    case RoutineRecord::Wait::Seconds: return clock_.time + kTimeTolerance >= r.wakeTime;
    case RoutineRecord::Wait::Routine: return !IsRunning(r.awaited);
    }
    return false;
}

void RoutineRunner::Resume(RoutineRecord& r) {
    r.wait = RoutineRecord::Wait::None;
    ++r.running;
    r.handle.resume();
    --r.running;
    if (r.running == 0 && (r.handle.done() || r.stopRequested)) Finish(r);
}

void RoutineRunner::Finish(RoutineRecord& r) {
    if (r.dead) return;
    r.dead = true;
    r.handle.destroy();
    r.handle = {};
    byId_.erase(r.id);
    auto it = byOwner_.find(r.owner);
    if (it != byOwner_.end()) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), &r), list.end());
        if (list.empty()) byOwner_.erase(it);
    }
    // The record itself is swept by the next Tick, so the resume order stays the start order.
}

void RoutineRunner::Tick() {
    // Routines started during the pass ran their first step already; they wait for later frames.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRecord* r = records_[i].get();
        if (Due(*r)) Resume(*r);
    }
    records_.erase(std::remove_if(records_.begin(), records_.end(), [](auto& p) { return p->dead; }),
                   records_.end());
}

}  // namespace host
