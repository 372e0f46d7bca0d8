#pragma once
// Frame routines: C++20 coroutines that the scene resumes once per frame.
//
//   host::Routine Blink() { for (;;) { Toggle(); co_await host::WaitForSeconds{0.1f}; } }
//   StartRoutine(Blink());                       // from a component
//
// A routine's first step runs inside StartRoutine. It can wait
//   - `co_await WaitForSeconds{s}`: until s seconds of game time have passed (does not run down
//     while the time scale is 0); resumed in the routine pass of a later frame, never the same one;
//   - `co_await NextFrame{}`: until the next frame's routine pass (advances even when paused);
//   - `co_await handle` (a RoutineHandle from StartRoutine): until that routine has ended or
//     was stopped; no wait at all when it already has (resumed by a routine pass, which may
//     be the next frame's);
//   - `co_await Part()` (a Routine not started): runs it inline, as a part of this routine.
//     The part's first step runs at once, its waits are this routine's waits, and this routine
//     goes on in the same step in which the part ends, so a chain of parts reads and times
//     like a chain of callbacks: `co_await Climb(); co_await Sweep(8);`. Stopping this routine
//     destroys the part too; an exception escaping a part is logged and ends that part only.
// A routine belongs to the component that started it and is stopped when that component's
// entity is deactivated or destroyed: its frame is destroyed at its current wait (locals are
// destructed), and routines waiting on it go on. An exception escaping a routine is logged and
// ends that routine only.
#include "platform/compat/Cxx20.hpp"

#include <cstddef>
#include <cstdint>

namespace host {

class RoutineRunner;
struct RoutineRecord;

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        /// The routine that awaits this one as its part (empty for one the runner started).
        cxx::coroutine_handle<promise_type> awaiting;
        Routine get_return_object() noexcept;
        cxx::suspend_always initial_suspend() noexcept { return {}; }
        cxx::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from RoutineFrames, which keeps ended ones for the next routine.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = cxx::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the runner (the Routine object no longer owns it).
    Handle Release() noexcept;

    /// Awaiting a Routine runs it as a part of the awaiting routine (see the top of this file).
    struct Part {
        explicit Part(Handle h) noexcept : part(h) {}
        Part(const Part&) = delete;
        Part& operator=(const Part&) = delete;
        ~Part();
        Handle part;
        bool await_ready() const noexcept { return !part; }
        bool await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}
    };
    Part operator co_await() && noexcept { return Part(Release()); }

private:
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine; stays safe to use (and to await) after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    RoutineRunner* runner = nullptr;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace host
