#pragma once
// Asking for memory before a loop reaches it: loops over objects scattered over the heap (a
// frame's thousands of renderers and their entities) otherwise wait for each one's cache lines.
#include <cstddef>
#include <cstdint>

namespace host {

inline constexpr std::size_t kCacheLine = 64;

/// Starts loading the cache lines that hold the `bytes` bytes from `p` (for writing when
/// `forWrite`); a hint only, it never faults.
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

}  // namespace host
