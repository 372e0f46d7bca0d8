#include "platform/random/Random.hpp"

#include "support/CountingAllocator.hpp"
#include <gtest/gtest.h>

#include <array>

#include <climits>
#include <cmath>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct IntCase {
    int min, max;
    std::set<int> expected;  // every value the range must produce (and nothing else)
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << '[' << c.min << ", " << c.max << ')'; }

class RandomIntRange : public testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, ProducesExactlyTheValuesBelowMax) {
    host::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.Range(GetParam().min, GetParam().max));
    EXPECT_EQ(seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         testing::Values(IntCase{0, 2, {0, 1}},
                                         IntCase{-3, 3, {-3, -2, -1, 0, 1, 2}},
                                         IntCase{5, 6, {5}},
                                         IntCase{4, 4, {4}},    // empty range: min
                                         IntCase{9, -2, {9}},   // reversed: min
                                         IntCase{INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
                                         IntCase{INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1}}));

TEST(Random, FullIntRangeStaysInside) {
    host::Random random(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

// 100,000 draws over ten values: each bucket within 5% of its share, which a skewed mapping or
// an end drawn too rarely or too often would fail.
TEST(Random, IntDrawsAreUniform) {
    host::Random random(11);
    std::vector<int> counts(10);
    for (int i = 0; i < 100000; ++i) ++counts[static_cast<std::size_t>(random.Range(0, 10))];
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(Random, FloatDrawsAreUniform) {
    host::Random random(13);
    std::vector<int> counts(10);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = random.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        ++counts[std::min<std::size_t>(9, static_cast<std::size_t>((v + 1) * 5))];
    }
    EXPECT_NEAR(sum / 100000, 0, 0.01);
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

struct FloatCase {
    float min, max;
};
void PrintTo(const FloatCase& c, std::ostream* os) { *os << '[' << c.min << ", " << c.max << ']'; }

class RandomFloatRange : public testing::TestWithParam<FloatCase> {};

// Each end is one of 2^24 + 1 equally likely values; seed 3033 happens to draw both within the
// first 180,000 draws, so the test is short and still shows both ends are produced exactly.
TEST_P(RandomFloatRange, BothEndsAreReached) {
    const auto [min, max] = GetParam();
    host::Random random(3033);
    bool low = false, high = false;
    for (int i = 0; i < 180000; ++i) {
        float v = random.Range(min, max);
        ASSERT_GE(v, std::min(min, max));
        ASSERT_LE(v, std::max(min, max));
        low |= v == min;
        high |= v == max;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomFloatRange,
                         testing::Values(FloatCase{0, 1}, FloatCase{-2.5f, 4}, FloatCase{0.1f, 0.3f},
                                         FloatCase{5, -5}, FloatCase{2, 2}));

std::vector<float> Draws(host::Random& random) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(random.Range(-100, 100)));
        out.push_back(random.Range(0.0f, 10.0f));
    }
    return out;
}

TEST(Random, SameSeedSameSequence) {
    host::Random a(2024), b(2024), other(2025);
    const auto first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(other));
    a.SetSeed(2024);
    EXPECT_EQ(Draws(a), first);
    EXPECT_EQ(a.GetSeed(), 2024u);
}

// Gameplay and visual effects use separate instances: drawing from one never moves the other.
TEST(Random, InstancesAreIndependent) {
    host::Random gameplay(5), reference(5), visual(5);
    for (int i = 0; i < 100; ++i) visual.Value();
    EXPECT_EQ(Draws(gameplay), Draws(reference));
}

// A replay goes on from a saved state: the same draws follow, from any point of the sequence
// (the generator's position within its block included), and bytes of no state change nothing.
TEST(Random, ARestoredStateGoesOnWithTheSameDraws) {
    for (int drawn : {0, 1, 623, 624, 625, 5000}) {
        host::Random a(77);
        for (int i = 0; i < drawn; ++i) a.Bits();
        const std::string state = a.State();
        EXPECT_EQ(state.size(), host::Random::kStateBytes);
        host::Random b(1);
        ASSERT_TRUE(b.Restore(state)) << drawn;
        EXPECT_EQ(b.GetSeed(), 77u);
        EXPECT_EQ(Draws(b), Draws(a)) << "after " << drawn << " draws";
    }
    host::Random c(9), reference(9);
    EXPECT_FALSE(c.Restore("short"));
    EXPECT_FALSE(c.Restore(std::string(host::Random::kStateBytes, '\xff')));
    EXPECT_EQ(Draws(c), Draws(reference));
}

// Replay files hold these bytes: the seed, then the numbers of the generator's text form as
// little-endian words (zeros after them), read here from the text itself. A state hashed every
// second must not allocate.
TEST(Random, TheStateIsTheSeedAndTheTextFormWordsAndWritingItAllocatesNothing) {
    for (int drawn : {0, 1, 624, 5000}) {
        host::Random random(2027);
        for (int i = 0; i < drawn; ++i) random.Bits();
        std::string expected(4, '\0');
        std::ostringstream text;
        std::mt19937 engine(2027);
        engine.discard(static_cast<unsigned long long>(drawn));
        text << engine;
        std::istringstream words(text.str());
        const auto put = [&expected](std::uint32_t w, std::size_t at) {
            for (int i = 0; i < 4; ++i) expected[at + i] = static_cast<char>(w >> (8 * i));
        };
        put(2027, 0);
        for (std::uint64_t w = 0; words >> w;) {
            expected.resize(expected.size() + 4);
            put(static_cast<std::uint32_t>(w), expected.size() - 4);
        }
        expected.resize(host::Random::kStateBytes, '\0');

        std::array<char, host::Random::kStateBytes> bytes;
        const std::size_t before = testing_support::AllocationCount();
        random.StateInto(bytes);
        EXPECT_EQ(testing_support::AllocationCount() - before, 0u) << "after " << drawn << " draws";
        EXPECT_EQ(std::string(bytes.data(), bytes.size()), expected) << "after " << drawn << " draws";
        EXPECT_EQ(random.State(), expected);
    }
}

}  // namespace
