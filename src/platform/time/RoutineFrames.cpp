#include "platform/time/RoutineFrames.hpp"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <vector>

namespace host::RoutineFrames {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KB are kept; larger ones are rare

struct Kept {
    std::array<std::vector<void*>, kClasses> bySize;
};

// Never destroyed: a routine may end while statics are being torn down.
Kept& kept() {
    static Kept* k = new Kept();
    return *k;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    std::vector<void*>& list = kept().bySize[c];
    if (list.empty()) return ::operator new(c * kGrain);
    void* frame = list.back();
    list.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(frame, c * kGrain);
    return frame;
}

void Free(void* frame, std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    ASAN_POISON_MEMORY_REGION(frame, c * kGrain);
    kept().bySize[c].push_back(frame);
}

std::size_t KeptCount() {
    std::size_t n = 0;
    for (const auto& list : kept().bySize) n += list.size();
    return n;
}

}  // namespace host::RoutineFrames
