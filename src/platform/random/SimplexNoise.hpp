#pragma once
// Three-dimensional simplex noise: a smooth pseudo-random field over space, in [-1, 1].
// Neighbouring points give close values; the field varies on the scale of one unit.
// Each seed shuffles the gradient table, giving a different field; the same seed, the same field.
#include <array>
#include <cstdint>

namespace host {

class SimplexNoise {
public:
    explicit SimplexNoise(std::uint32_t seed = 0);

    /// The noise value at (x, y, z), in [-1, 1].
    float Noise(float x, float y, float z) const;

private:
    std::array<std::uint8_t, 512> perm_{};  // a shuffle of 0..255, twice, so indices need no wrap
};

}  // namespace host
