// Eases that must arrive: a float lerp by a share of the rest stalls short of its end.
#include "platform/math/Vec.hpp"

#include <gtest/gtest.h>

namespace {

struct Ease {
    const char* name;
    host::Vec3 from, to;
    // The share of the remaining way covered in one step: 10 / 60 is a sixth of it.
    float t;
};

TEST(VecTest, EaseTowardsLandsWhereAPlainLerpStallsAndStaysPutWhenPaused) {
    const Ease cases[] = {
        {"the hangar's launch at a 60 Hz tick", {0, 0, 0}, {35.5f, 0, 0}, 10.0f / 60},
        {"the launch at a 144 Hz step", {0, 0, 0}, {35.5f, 0, 0}, 10.0f / 144},
        {"the hangar camera's slow ease", {-3, 2, -10}, {35.5f, 0.25f, -10}, 3.0f / 240},
        {"a far target on one axis", {1000, 5, 0}, {-1000, 5, 0}, 0.05f},
    };
    for (const Ease& c : cases) {
        int stalledAt = -1;
        host::Vec3 plain = c.from, eased = c.from;
        int steps = 0;
        // Both eases advance side by side until the eased one arrives; the cap only keeps a
        // stalled one from looping forever.
        for (; steps < 100000 && !host::Arrived(eased, c.to); ++steps) {
            eased = host::EaseTowards(eased, c.to, c.t);
            const host::Vec3 next = host::Lerp(plain, c.to, c.t);
            // A stall is a step too small to change the float, short of the target. Only the first
            // is noted.
            if (next == plain && stalledAt < 0 && !host::Arrived(plain, c.to)) stalledAt = steps;
            plain = next;
        }
        EXPECT_TRUE(host::Arrived(eased, c.to)) << c.name << " after " << steps << " steps";
        EXPECT_LT(steps, 5000) << c.name;
        if (stalledAt >= 0) {
            // After a stall, being near is not enough: the eased value must equal the target
            // exactly.
            EXPECT_EQ(eased, c.to) << c.name << ": a stall lands on the target";
        }
    }
    // The 144 Hz launch is the fault: a plain lerp never arrives there.
    host::Vec3 plain{0, 0, 0};
    for (int i = 0; i < 100000; ++i) plain = host::Lerp(plain, {35.5f, 0, 0}, 10.0f / 144);
    EXPECT_FALSE(host::Arrived(plain, {35.5f, 0, 0}));

    // A share of zero does not move either, but it must not be taken for a stall and jump to the
    // target.
    EXPECT_EQ(host::EaseTowards({1, 2, 3}, {4, 5, 6}, 0), (host::Vec3{1, 2, 3})) << "a paused ease does not move";
}

}  // namespace
