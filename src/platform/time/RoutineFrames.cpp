#include "platform/time/RoutineFrames.hpp"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace host::RoutineFrames {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KB are kept; larger ones are rare

// Set when this thread's kept frames are gone: a routine may still end while the thread's (or
// the process's) objects are being torn down, and its frame is then simply deleted.
thread_local bool gone = false;

struct Kept {
    std::array<std::vector<void*>, kClasses> bySize;
    ~Kept() {
        gone = true;
        for (std::size_t c = 0; c < kClasses; ++c)
            for (void* frame : bySize[c]) {
                ASAN_UNPOISON_MEMORY_REGION(frame, c * kGrain);
                ::operator delete(frame);
            }
    }
};

// One set a thread: each engine runs its routines on its own thread.
thread_local Kept kept;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || gone) return ::operator new(c < kClasses ? c * kGrain : size);
    std::vector<void*>& list = kept.bySize[c];
    if (list.empty()) return ::operator new(c * kGrain);
    void* frame = list.back();
    list.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(frame, c * kGrain);
    return frame;
}

void Free(void* frame, std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses || gone) {
        ::operator delete(frame);
        return;
    }
    ASAN_POISON_MEMORY_REGION(frame, c * kGrain);
    kept.bySize[c].push_back(frame);
}

void ReserveKept(std::size_t frames) {
    if (gone) return;
    for (std::vector<void*>& list : kept.bySize) list.reserve(frames);
}

std::size_t KeptCount() {
    std::size_t n = 0;
    for (const auto& list : kept.bySize) n += list.size();
    return n;
}

}  // namespace host::RoutineFrames
