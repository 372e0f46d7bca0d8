#pragma once
// Owns the frame routines of one scene and resumes them in the frame's routine pass.
#include "platform/time/Clock.hpp"
#include "platform/time/Routine.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

class Component;

struct RoutineRecord {
    enum class Wait { None, Seconds, NextFrame, Routine };
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    /// The innermost part running (awaited inline, see Routine.hpp); `handle` when none.
    Routine::Handle current;
    RoutineRunner* runner = nullptr;
    Wait wait = Wait::None;
    double wakeTime = 0;
    std::uint64_t awaited = 0;
    std::int64_t suspendedFrame = -1;
    int running = 0;  // nesting depth of resume() calls in progress
    bool stopRequested = false;
    bool dead = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Takes the routine, runs its first step now, and returns its handle.
    RoutineHandle Start(Component* owner, Routine routine);
    /// Stops one routine; a routine that is running right now stops at its next wait.
    void Stop(RoutineHandle handle);
    /// Stops every routine `owner` started.
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    /// Resumes every routine whose wait is over; called once per frame.
    void Tick();
    std::size_t Count() const { return live_; }
    /// Makes records for `routines` routines at once, and room to keep as many ended frames of
    /// each size, so that reaching that many allocates no records and keeps frames without
    /// allocating.
    void Reserve(std::size_t routines);
    const Clock& clock() const { return clock_; }

private:
    friend struct RoutineHandle;
    friend struct WaitForSeconds;
    friend struct NextFrame;
    RoutineRecord* Find(std::uint64_t id) const;
    bool Due(const RoutineRecord& r) const;
    void Resume(RoutineRecord& r);
    void Finish(RoutineRecord& r);

    const Clock& clock_;
    // In start order, so also in id order; ended records stay until the next Tick sweeps them
    // into `spare_`, from which new routines take theirs: steady play allocates no records.
    std::vector<std::unique_ptr<RoutineRecord>> records_;
    std::vector<std::unique_ptr<RoutineRecord>> spare_;
    std::size_t live_ = 0;
    std::uint64_t nextId_ = 1;
};

}  // namespace host
