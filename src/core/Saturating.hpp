#pragma once
// Integer arithmetic for stored counters and prices: a result beyond the range of int stops at
// its end (a kill count at 2147483647 stays there) instead of wrapping, which for int is
// undefined behaviour.
#include <cstdint>
#include <limits>

class Saturating {
public:
    Saturating() = delete;

    /// `value` limited to the range of int.
    static constexpr int Clamp(std::int64_t value) {
        if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    static constexpr int Add(int a, int b) { return Clamp(std::int64_t{a} + b); }
    static constexpr int Subtract(int a, int b) { return Clamp(std::int64_t{a} - b); }
    /// The product of two ints always fits in 64 bits.
    static constexpr int Multiply(int a, int b) { return Clamp(std::int64_t{a} * b); }
};
