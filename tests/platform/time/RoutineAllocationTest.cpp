// Routines started and ended over and over (a burst per shot, a blink per hit) reuse their
// frames and records once warmed up, and a handle of an ended routine never names the routine
// that took over its record; records reserved ahead take a new peak of routines, which then
// allocates their frames only.
#include "support/CountingAllocator.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

namespace {

struct Gun : host::Component {
    int shots = 0;
    host::Routine Burst(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++shots;
            co_await host::NextFrame{};
        }
    }
    host::Routine Hold() {
        for (;;) co_await host::WaitForSeconds{1};
    }
};

class RoutineAllocationTest : public testing_support::EngineFixture {
protected:
    Gun& gun = scene().CreateEntity("gun").Add<Gun>();
};

TEST_F(RoutineAllocationTest, BurstsThatComeAndGoAllocateNothingOnceWarmedUp) {
    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            if (f % 3 == 0) gun.StartRoutine(gun.Burst(4));
            Frames(1);
        }
    };
    play(60);
    const std::size_t before = testing_support::AllocationCount();
    play(600);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_GT(gun.shots, 600);
}

TEST_F(RoutineAllocationTest, ReservedRecordsTakeANewPeakOfRoutinesWithOnlyTheirFramesAllocated) {
    constexpr std::size_t kBursts = 100;
    scene().routines().Reserve(kBursts);
    const std::size_t before = testing_support::AllocationCount();
    for (std::size_t i = 0; i < kBursts; ++i) gun.StartRoutine(gun.Burst(2));
    Frames(3);  // all end, and their frames are kept
    // At most a new frame each (frames kept by earlier tests of this thread are taken first).
    EXPECT_LE(testing_support::AllocationCount() - before, kBursts);
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineAllocationTest, AHandleOfAnEndedRoutineStaysEndedWhenItsRecordIsReused) {
    const host::RoutineHandle first = gun.StartRoutine(gun.Burst(1));
    Frames(2);  // ended and swept: its record is spare
    const host::RoutineHandle second = gun.StartRoutine(gun.Hold());
    EXPECT_FALSE(scene().routines().IsRunning(first.id));
    EXPECT_TRUE(scene().routines().IsRunning(second.id));
    gun.StopRoutine(first);  // must not stop the routine now in that record
    EXPECT_TRUE(scene().routines().IsRunning(second.id));
    gun.StopAllRoutines();
    EXPECT_FALSE(scene().routines().IsRunning(second.id));
    EXPECT_EQ(scene().routines().Count(), 0u);
}

}  // namespace
