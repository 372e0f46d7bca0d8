#include "platform/random/Random.hpp"

#include <cmath>

namespace host {

Random::Random(std::uint32_t seed) : seed_(seed), engine_(seed) {}

void Random::SetSeed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

std::uint32_t Random::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift maps 32 random bits onto [0, bound); draws that land in the short
    // leftover band are redrawn so every result is equally likely (Lemire's method).
    std::uint64_t product = std::uint64_t(Bits()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t(Bits()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(std::int64_t(max) - min);
    return static_cast<int>(std::int64_t(min) + Below(span));
}

float Random::Range(float min, float max) {
    constexpr std::uint32_t steps = 1u << 24;  // a float holds every multiple of 2^-24 in [0, 1]
    const float t = static_cast<float>(Below(steps + 1)) / static_cast<float>(steps);
    // lerp gives exactly `min` at 0 and exactly `max` at 1.
    return std::lerp(min, max, t);
}

}  // namespace host
