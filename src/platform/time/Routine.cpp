/*
 * Connects coroutine suspension to the runner. Each wait writes its condition into the
 * RoutineRecord reached through the promise, and the runner's pass later reads it to decide on
 * resuming. A part shares the record of the routine awaiting it, so its waits hold up the whole
 * chain.
 */
#include "platform/time/Routine.hpp"

#include "platform/log/Log.hpp"
#include "platform/time/RoutineFrames.hpp"
#include "platform/time/RoutineRunner.hpp"

#include <exception>
#include <string>

namespace host {

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Free(frame, size); }

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrown only to learn its type; the coroutine then reaches its final suspend and counts
        // as done.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("frame routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("frame routine ended by an unknown exception");
    }
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() noexcept {
    Handle h = handle_;
    handle_ = {};
    return h;
}

Routine::Part::~Part() {
    if (part) part.destroy();
}

bool Routine::Part::await_suspend(Handle awaiting) noexcept {
    RoutineRecord* r = awaiting.promise().record;
    // Set before the first resume, because a wait inside the part writes through this record at
    // once.
    part.promise().record = r;
    part.promise().awaiting = awaiting;
    r->current = part;
    part.resume();  // the first step, at once; a part of the part sets `current` deeper
    if (!part.done()) return true;
    r->current = awaiting;  // ended within its first step: the awaiting routine goes on
    return false;
}

bool RoutineHandle::await_ready() const noexcept { return !runner || !runner->IsRunning(id); }

void RoutineHandle::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineRecord* r = waiting.promise().record;
    r->wait = RoutineRecord::Wait::Routine;
    r->awaited = id;
    // The runner does not resume a routine in the frame it was suspended in, even if the awaited
    // one ends in that frame.
    r->suspendedFrame = r->runner->clock().frameCount;
}

void WaitForSeconds::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineRecord* r = waiting.promise().record;
    r->wait = RoutineRecord::Wait::Seconds;
    // A wait of 0.5 begun at game time 2 is due at 2.5.
    r->wakeTime = r->runner->clock().time + seconds;
    r->suspendedFrame = r->runner->clock().frameCount;
}

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineRecord* r = waiting.promise().record;
    r->wait = RoutineRecord::Wait::NextFrame;
    r->suspendedFrame = r->runner->clock().frameCount;
}

}  // namespace host
