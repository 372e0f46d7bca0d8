#include "platform/time/RoutineRunner.hpp"

#include "platform/time/RoutineFrames.hpp"

#include <algorithm>

namespace host {

RoutineRunner::~RoutineRunner() {
    for (auto& r : records_)
        if (r && !r->dead && r->handle) r->handle.destroy();
}

void RoutineRunner::Reserve(std::size_t routines) {
    records_.reserve(routines);
    spare_.reserve(routines);
    while (records_.size() + spare_.size() < routines) spare_.push_back(std::make_unique<RoutineRecord>());
    RoutineFrames::ReserveKept(routines);
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    std::unique_ptr<RoutineRecord> record;
    if (spare_.empty()) {
        record = std::make_unique<RoutineRecord>();
    } else {
        record = std::move(spare_.back());
        spare_.pop_back();
        *record = RoutineRecord{};
    }
    RoutineRecord& r = *record;
    r.id = nextId_++;
    r.owner = owner;
    r.runner = this;
    r.handle = coroutine;
    r.current = coroutine;
    r.handle.promise().record = &r;
    records_.push_back(std::move(record));
    ++live_;
    RoutineHandle handle{r.id, this};
    Resume(r);
    return handle;
}

RoutineRecord* RoutineRunner::Find(std::uint64_t id) const {
    // The binary search holds because ids only grow, records are appended, and Tick's sweep keeps
    // their order.
    auto it = std::lower_bound(records_.begin(), records_.end(), id, [](const auto& r, std::uint64_t v) { return r->id < v; });
    if (it == records_.end() || (*it)->id != id || (*it)->dead) return nullptr;
    return it->get();
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    const RoutineRecord* r = Find(id);
    return r && !r->stopRequested;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    RoutineRecord* r = Find(handle.id);
    if (!r) return;
    r->stopRequested = true;
    // A coroutine may be destroyed only while suspended, so one inside resume() is just flagged
    // here and Resume finishes it once its depth is back to 0.
    if (r->running == 0) Finish(*r);
}

void RoutineRunner::StopAll(const Component* owner) {
    if (live_ == 0) return;
    // Index loop: ending a routine destroys its frame, whose locals may start others.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        RoutineRecord& r = *records_[i];
        if (r.owner != owner || r.dead) continue;
        r.stopRequested = true;
        if (r.running == 0) Finish(r);
    }
}

bool RoutineRunner::Due(const RoutineRecord& r) const {
    if (r.dead || r.stopRequested || r.running > 0) return false;
    if (r.suspendedFrame == clock_.frameCount) return false;  // never twice in one frame
    switch (r.wait) {
    case RoutineRecord::Wait::None: return true;
    case RoutineRecord::Wait::NextFrame: return true;
    case RoutineRecord::Wait::Seconds: return clock_.time + kTimeTolerance >= r.wakeTime;
    // Ids are not reused, so a routine already swept counts as over, as does one asked to stop.
    case RoutineRecord::Wait::Routine: return !IsRunning(r.awaited);
    }
    return false;
}

void RoutineRunner::Resume(RoutineRecord& r) {
    r.wait = RoutineRecord::Wait::None;
    ++r.running;
    r.current.resume();
    // A part that ended hands on to the routine that awaits it, in the same step.
    while (r.current.done() && r.current != r.handle) {
        r.current = r.current.promise().awaiting;
        r.current.resume();
    }
    --r.running;
    if (r.running == 0 && (r.handle.done() || r.stopRequested)) Finish(r);
}

void RoutineRunner::Finish(RoutineRecord& r) {
    if (r.dead) return;
    r.dead = true;
    --live_;
    r.handle.destroy();  // with it the parts it awaits
    r.handle = {};
    r.current = {};
    // The record itself is swept by the next Tick, so the resume order stays the start order.
}

void RoutineRunner::Tick() {
    // Routines started during the pass ran their first step already; they wait for later frames.
    const std::size_t n = records_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineRecord* r = records_[i].get();
        if (Due(*r)) Resume(*r);
    }
    // Live records close up in order: with 1, 2 (dead), 3 the list becomes 1, 3 and record 2 goes
    // to `spare_`.
    auto kept = records_.begin();
    for (auto& r : records_) {
        if (r->dead)
            spare_.push_back(std::move(r));
        else
            *kept++ = std::move(r);
    }
    records_.erase(kept, records_.end());
}

}  // namespace host
