// The chain multiplier: every five kills within two seconds of each other raise it by one, up
// to x8; a kill scores at the multiplier it raises the chain to; a hit or a lapse of two seconds
// ends the chain; a boss's sparks score at the multiplier without feeding it.
#include "combat/ScoreChain.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace {

class ScoreChainTest : public testing_support::EngineFixture {
protected:
    ScoreChain& chain() { return scene().System<ScoreChain>(); }
};

TEST_F(ScoreChainTest, QuickKillsRaiseTheMultiplierUpToEight) {
    // The multiplier each kill scores at, kill after kill, 0.5 s apart.
    const int expected[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4,
                            5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(chain().Kill(10), 10 * expected[i]) << "kill " << i + 1;
        EXPECT_EQ(chain().multiplier(), expected[i]);
        RunFor(0.5);
    }
}

TEST_F(ScoreChainTest, AHitOrALapseEndsTheChain) {
    const struct {
        const char* name;
        double wait;
        bool hit;
        int multiplier;  // after the wait (or hit), before the next kill
    } cases[] = {
        {"a hit", 0.1, true, 1},
        {"a wait just inside the window", 1.95, false, 2},
        {"a wait past the window", 2.1, false, 1},
    };
    for (const auto& c : cases) {
        chain().Hit();
        for (int i = 0; i < 6; ++i) chain().Kill(1);
        ASSERT_EQ(chain().multiplier(), 2) << c.name;
        RunFor(c.wait);
        if (c.hit) chain().Hit();
        EXPECT_EQ(chain().multiplier(), c.multiplier) << c.name;
        EXPECT_EQ(chain().Kill(100), c.multiplier == 1 ? 100 : 200) << c.name << ": the next kill";
    }
}

TEST_F(ScoreChainTest, SparksScoreAtTheMultiplierWithoutFeedingItAndNothingOverflows) {
    for (int i = 0; i < 11; ++i) chain().Kill(1);
    ASSERT_EQ(chain().multiplier(), 3);
    EXPECT_EQ(chain().AtMultiplier(40), 120);
    EXPECT_EQ(chain().kills(), 11);
    EXPECT_EQ(chain().AtMultiplier(INT_MAX), INT_MAX);
    EXPECT_EQ(chain().Kill(INT_MAX), INT_MAX);
}

}  // namespace
