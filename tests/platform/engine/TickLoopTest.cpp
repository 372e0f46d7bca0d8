// Frames of any length become fixed ticks: as many as real time asks, at most the cap a frame
// (then the game slows down), none left owed when a run stops, and where the display stands
// between two ticks.
#include "platform/engine/TickLoop.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::TickLoop;

class TickLoopTest : public testing::Test {
protected:
    // The constructor loads the scene, so the first Advance already has one to run.
    TickLoopTest() { engine.RegisterScene("empty", [](host::Scene&) {}); engine.LoadScene(0); }
    host::Engine engine;
    TickLoop loop{engine};
};

TEST_F(TickLoopTest, FramesOfAnyRateRunOneTickPerTickOfRealTimeEachOfTheSameLength) {
    const struct {
        const char* name;
        float frame;
        int frames;
        std::int64_t ticks;
    } rates[] = {
        {"30 Hz", 1.0f / 30, 30, 60},   {"60 Hz", 1.0f / 60, 60, 60},   {"144 Hz", 1.0f / 144, 144, 60},
        {"240 Hz", 1.0f / 240, 240, 60}, {"a 60 Hz tick a frame for an hour", 1.0f / 60, 216000, 216000},
    };
    for (const auto& r : rates) {
        // A fresh engine and loop for each rate, so that neither the frame count nor a left-over
        // part of a tick carries over.
        host::Engine e;
        TickLoop l(e);
        int most = 0;
        for (int i = 0; i < r.frames; ++i) {
            most = std::max(most, l.Advance(r.frame));
            // At 144 Hz the first frame is shorter than a tick and runs none, so there is no tick
            // length to check yet.
            if (e.clock().frameCount > 0) {
                ASSERT_EQ(e.clock().deltaTime, TickLoop::kTick) << r.name << ": every tick is as long";
            }
            ASSERT_GE(l.alpha(), 0.0f);
            ASSERT_LT(l.alpha(), 1.0f);
        }
        // One tick of slack: the frame lengths are rounded floats, and the last tick may fall just
        // beyond the final frame.
        EXPECT_NEAR(static_cast<double>(l.ticks()), static_cast<double>(r.ticks), 1) << r.name;
        EXPECT_LE(most, r.frame > TickLoop::kTick ? 2 : 1) << r.name;
    }
}

TEST_F(TickLoopTest, ASlowFrameRunsAtMostTheCapAndTheRestIsDroppedNotOwed) {
    // 0.05 s is three ticks of 1/60 s; the 2 s below would be 120.
    EXPECT_EQ(loop.Advance(0.05), 3);
    EXPECT_EQ(loop.Advance(2.0), TickLoop::kMostTicksPerFrame) << "a stall runs the cap";
    EXPECT_EQ(loop.Advance(1.0 / 60), 1) << "and owes nothing after it";
    EXPECT_EQ(loop.Advance(-1), 0) << "a clock that runs back runs nothing";
}

TEST_F(TickLoopTest, AlphaSaysWhereTheDisplayStandsBetweenTicksAndARunStopsOnItsTick) {
    loop.Advance(1.0 / 60);
    loop.Advance(0.25 / 60);
    EXPECT_NEAR(loop.alpha(), 0.25f, 1e-3f);
    // A quarter and a half make 0.75 of a tick, so none runs and alpha just grows.
    loop.Advance(0.5 / 60);
    EXPECT_NEAR(loop.alpha(), 0.75f, 1e-3f);

    int asked = 0;
    const std::int64_t before = engine.clock().frameCount;
    // 0.1 s holds six ticks, but the callback is asked before each one and answers yes, yes, no.
    EXPECT_EQ(loop.Advance(0.1, [&] { return ++asked <= 2; }), 2) << "the third tick was refused";
    EXPECT_EQ(engine.clock().frameCount, before + 2);
    engine.Quit();
    EXPECT_EQ(loop.Advance(0.1), 0) << "a game that quit ticks no more";
}

}  // namespace
