/*
 * Samples seeded noise fields and checks their range, mean, smoothness, repeatability and results
 * for non-finite or huge coordinates. The first two tests draw their sample points from a seeded
 * random source, so a failure comes back on the next run, and they gather extremes and averages in
 * a loop that is judged after it ends.
 */
#include "platform/random/SimplexNoise.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

TEST(SimplexNoise, StaysInBoundsAndUsesTheRange) {
    host::SimplexNoise noise(1);
    host::Random random(1);
    // Each starts at the opposite bound, so the first sample replaces both.
    float low = 1, high = -1;
    double sum = 0;
    const int samples = 200000;
    for (int i = 0; i < samples; ++i) {
        float v = noise.Noise(random.Range(-300.0f, 300.0f), random.Range(-300.0f, 300.0f),
                              random.Range(-300.0f, 300.0f));
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
    }
    // A badly scaled field would stay near zero or pile up at the clamp.
    EXPECT_LT(low, -0.8f);
    EXPECT_GT(high, 0.8f);
    EXPECT_NEAR(sum / samples, 0, 0.02);
}

// Steps of 0.001 in any direction change the value by a bounded slope (the field's gradient is
// at most about 8 per unit), and a step of one unit changes it noticeably.
TEST(SimplexNoise, IsContinuousAndVaries) {
    host::SimplexNoise noise(2);
    host::Random random(2);
    double maxStep = 0, meanUnitStep = 0;
    const int samples = 20000;
    for (int i = 0; i < samples; ++i) {
        float x = random.Range(-50.0f, 50.0f), y = random.Range(-50.0f, 50.0f), z = random.Range(-50.0f, 50.0f);
        float dx = random.Range(-1.0f, 1.0f), dy = random.Range(-1.0f, 1.0f), dz = random.Range(-1.0f, 1.0f);
        float len = std::sqrt(dx * dx + dy * dy + dz * dz);
        // A length near zero would magnify rounding or divide by zero. The cut drops about 10 of
        // the 20,000 draws, which still count in `samples` and so barely lower the mean.
        if (len < 0.1f) continue;
        dx /= len, dy /= len, dz /= len;
        float here = noise.Noise(x, y, z);
        float near = noise.Noise(x + dx * 1e-3f, y + dy * 1e-3f, z + dz * 1e-3f);
        maxStep = std::max(maxStep, double(std::fabs(near - here)));
        meanUnitStep += std::fabs(noise.Noise(x + dx, y + dy, z + dz) - here) / samples;
    }
    // A slope of 8 over a step of 0.001 gives 0.008; the rest is room for float rounding.
    EXPECT_LT(maxStep, 0.012);
    EXPECT_GT(meanUnitStep, 0.2);
}

TEST(SimplexNoise, SameSeedSameFieldOtherSeedOtherField) {
    host::SimplexNoise a(9), b(9), c(10);
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        float x = i * 0.37f - 20, y = i * 0.11f, z = -i * 0.53f;
        EXPECT_EQ(a.Noise(x, y, z), b.Noise(x, y, z));
        // Adds 1 for each point where the seeds disagree; a few chance matches are allowed.
        differing += a.Noise(x, y, z) != c.Noise(x, y, z);
    }
    EXPECT_GT(differing, 90);
}

TEST(SimplexNoise, ExtremeInputsStaySafe) {
    host::SimplexNoise noise;
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(noise.Noise(std::numeric_limits<float>::quiet_NaN(), 0, 0), 0);
    EXPECT_EQ(noise.Noise(0, inf, 0), 0);
    // 3e38 lies just below the float maximum, so adding coordinates in float could overflow. A NaN
    // result would fail both comparisons.
    for (float big : {1e9f, -1e9f, 3e38f, -3e38f}) {
        float v = noise.Noise(big, big * 0.5f, 1);
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
}

}  // namespace
