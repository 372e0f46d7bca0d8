#pragma once
// Asking for memory before a loop reaches it: loops that read a few fields of thousands of
// objects scattered over the heap (the physics step's bullets and bodies, a frame's renderers and
// their entities) otherwise wait for each one's cache lines. Only the lines that hold the bytes
// read are asked for: a whole object is several lines, and asking for all of them fills the queue
// of outstanding misses with lines nobody reads. __builtin_prefetch is a GCC and Clang extension
// (both of the project's compilers); a hint only, it never faults, whatever the address.
#include <cstddef>
#include <cstdint>

namespace host {

inline constexpr std::size_t kCacheLine = 64;

/// Starts loading the cache lines that hold the `bytes` bytes from `p` (for writing when
/// `forWrite`).
inline void Prefetch(const void* p, std::size_t bytes, bool forWrite = false) {
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    for (std::uintptr_t line = begin & ~(kCacheLine - 1); line < begin + bytes; line += kCacheLine) {
        const auto* at = reinterpret_cast<const void*>(line);
        if (forWrite)
            __builtin_prefetch(at, 1);
        else
            __builtin_prefetch(at);
    }
}

/// The same for the bytes from `first` up to and including `last`.
inline void PrefetchSpan(const void* first, const void* last) {
    const auto* from = static_cast<const char*>(first);
    Prefetch(from, static_cast<std::size_t>(static_cast<const char*>(last) - from) + 1);
}

/// The same for the bytes of the fields `first` to `last` of one object (both included).
template <class A, class B>
void PrefetchFields(const A& first, const B& last) {
    PrefetchSpan(&first, reinterpret_cast<const char*>(&last) + sizeof(B) - 1);
}

}  // namespace host
