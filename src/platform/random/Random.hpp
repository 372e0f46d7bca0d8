#pragma once
// A seedable pseudo-random generator (Mersenne Twister, whose output sequence is fixed by the
// C++ standard, with our own range mapping, so a seed gives the same draws on every platform).
//
// Gameplay draws from one instance seeded from `--seed`; purely visual effects draw from a
// second instance, so the look never changes the game.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace host {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u);

    /// Restarts the sequence of this seed.
    void SetSeed(std::uint32_t seed);
    std::uint32_t GetSeed() const { return seed_; }

    /// An integer uniform over min .. max - 1; `min` when max <= min.
    int Range(int min, int max);
    /// A float uniform over [min, max], both ends possible (2^24 + 1 evenly spaced values).
    float Range(float min, float max);
    /// A float uniform over [0, 1], both ends possible.
    float Value() { return Range(0.0f, 1.0f); }
    /// One element of a non-empty indexable container, uniformly: the draw of Range(0, size).
    template <class Container>
    auto& Pick(Container& items) {
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }
    /// 32 raw bits.
    std::uint32_t Bits() { return static_cast<std::uint32_t>(engine_()); }

    /// An integer uniform over 0 .. bound - 1 (0 when bound is 0), without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

    /// Where the sequence stands, as kStateBytes bytes: the seed and the generator's state
    /// (little-endian 32-bit words), so a replay can go on from the same draw.
    std::string State() const;
    static constexpr std::size_t kStateBytes = 4 * (2 + std::mt19937::state_size);
    /// The bytes of State() written into `out`, allocating nothing (for a hash taken often).
    void StateInto(std::span<char, kStateBytes> out) const;
    /// Goes on from a State(); false (and nothing changed) when `bytes` is no such state.
    bool Restore(std::string_view bytes);

private:
    std::uint32_t seed_;
    std::mt19937 engine_;
};

}  // namespace host
