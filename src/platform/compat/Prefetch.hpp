#pragma once
// Asking for memory ahead of loops that read a few fields of thousands of scattered objects every
// step (the physics step's bullets and bodies). Only the cache lines that hold the fields read are
// asked for: a whole object is several lines, and asking for all of them fills the queue of
// outstanding misses with lines nobody reads. __builtin_prefetch is a GCC and Clang extension
// (both of the project's compilers); it never faults, whatever the address.
#include <cstdint>

namespace host {

/// Asks for the cache lines that hold the bytes from `first` up to and including `last`.
inline void PrefetchSpan(const void* first, const void* last) {
    constexpr std::uintptr_t kLine = 64;
    const auto end = reinterpret_cast<std::uintptr_t>(last);
    for (auto at = reinterpret_cast<std::uintptr_t>(first) & ~(kLine - 1); at <= end; at += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(at));
}

/// The same for the bytes of the fields `first` to `last` of one object (both included).
template <class A, class B>
void PrefetchFields(const A& first, const B& last) {
    PrefetchSpan(&first, reinterpret_cast<const char*>(&last) + sizeof(B) - 1);
}

}  // namespace host
