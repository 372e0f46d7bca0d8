/*
 * Tests routines, which are coroutines owned by a component, and calls scheduled by name. Starting
 * a routine runs it to its first wait inside the start call; the engine's frames then resume it.
 * The Owner component supplies routines that write to its log, and the tests compare that log
 * after a set number of frames. Logged frame numbers and times show when a step ran, and a local
 * object's destructor shows when a routine's frame was destroyed.
 */
#include "platform/log/Log.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::Component;
using host::Entity;
using host::NextFrame;
using host::Routine;
using host::RoutineHandle;
using host::WaitForSeconds;
using testing::ElementsAre;

namespace {

struct Owner : Component {
    std::vector<std::string> log;
    // The id is taken by value because the coroutine keeps its own copy across waits; a reference
    // to the caller's temporary string would dangle after the first one.
    Routine Steps(std::string id, int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back(id + std::to_string(i));
            co_await NextFrame{};
        }
        log.push_back(id + "end");
    }
    Routine Timed(float seconds) {
        // Time is logged in hundredths of a second, with 0.5 added to round, so a float sum just
        // under 0.5 s still gives 50.
        log.push_back("start@" + std::to_string(static_cast<int>(clock().time * 100 + 0.5)));
        co_await WaitForSeconds{seconds};
        log.push_back("woke@" + std::to_string(static_cast<int>(clock().time * 100 + 0.5)));
    }
    Routine Outer() {
        log.push_back("outer");
        // Waits on a routine started on its own, whereas Chain awaits its parts directly and they
        // run as steps of the same routine.
        co_await StartRoutine(Steps("in", 2));
        log.push_back("outer-after");
    }
    // Lives in a coroutine's frame and logs when that frame is destroyed. It points into the
    // owner's log, so the owner must outlive the routine.
    struct Guard {
        std::vector<std::string>* log;
        ~Guard() { log->push_back("local destroyed"); }
    };
    Routine Forever() {
        Guard g{&log};
        for (;;) co_await NextFrame{};
    }
    /// Frame by frame: each step notes the frame it runs in.
    Routine Part(std::string id, int frames) {
        for (int i = 0; i < frames; ++i) {
            log.push_back(id + "@" + std::to_string(clock().frameCount));
            co_await NextFrame{};
        }
        log.push_back(id + " end@" + std::to_string(clock().frameCount));
    }
    Routine Chain() {
        log.push_back("chain@" + std::to_string(clock().frameCount));
        co_await Part("a", 2);
        co_await Part("none", 0);  // ends within its first step: no frame passes
        co_await Nested();
        log.push_back("chain end@" + std::to_string(clock().frameCount));
    }
    Routine Nested() {
        co_await Part("b", 1);
        co_await WaitForSeconds{0.05f};
        log.push_back("waited@" + std::to_string(clock().frameCount));
    }
    // Holds a guard of its own while Forever holds another, so stopping this routine should log
    // two destructions.
    Routine Guarded() {
        Guard g{&log};
        co_await Forever();
    }
    Routine Throws() {
        // Waiting first makes the exception leave from a step resumed by a frame, not from inside
        // the start call.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine GoesOnAfterAThrowingPart() {
        co_await Throws();
        log.push_back("after the part");
    }
};

class RoutineTest : public testing_support::EngineFixture {
protected:
    Owner& owner = scene().CreateEntity("o").Add<Owner>();
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallThenOncePerFrame) {
    owner.StartRoutine(owner.Steps("a", 2));
    EXPECT_THAT(owner.log, ElementsAre("a0"));
    Frames(1);
    EXPECT_THAT(owner.log, ElementsAre("a0", "a1"));
    // Frame 2 logs the end; the two frames after it show that a finished routine does nothing
    // more.
    Frames(3);
    EXPECT_THAT(owner.log, ElementsAre("a0", "a1", "aend"));
}

TEST_F(RoutineTest, SecondsOfGameTimeAndTheTimeScale) {
    owner.StartRoutine(owner.Timed(0.5f));
    // Leaves 0.05 s of the half second, which takes three frames once time runs again: nothing
    // after two, awake after the third.
    RunFor(0.45);
    EXPECT_EQ(owner.log.size(), 1u);
    engine.clock().timeScale = 0;  // paused: the wait does not run down
    Frames(120);
    EXPECT_EQ(owner.log.size(), 1u);
    engine.clock().timeScale = 1;
    Frames(2);
    EXPECT_EQ(owner.log.size(), 1u);
    Frames(1);
    ASSERT_EQ(owner.log.size(), 2u);
    EXPECT_EQ(owner.log[1], "woke@50");
}

TEST_F(RoutineTest, NextFrameAdvancesWhilePaused) {
    engine.clock().timeScale = 0;
    owner.StartRoutine(owner.Steps("p", 1));
    Frames(1);
    EXPECT_THAT(owner.log, ElementsAre("p0", "pend"));
}

TEST_F(RoutineTest, WaitingOnAnotherRoutine) {
    owner.StartRoutine(owner.Outer());
    // More frames than the inner routine needs, so the test fixes the order of the log but not the
    // frame in which the outer routine goes on.
    Frames(4);
    EXPECT_THAT(owner.log, ElementsAre("outer", "in0", "in1", "inend", "outer-after"));
}

TEST_F(RoutineTest, AnAwaitedPartRunsInlineAndTheRoutineGoesOnInTheStepItEnds) {
    // Frames(1) runs frame 1 (frameCount counts from 1).
    owner.StartRoutine(owner.Chain());
    // The start call logs frame 0. The first part ends in frame 2, and in that same step the empty
    // part runs and the nested one begins. Its 0.05 s wait starts in frame 3 and is over in frame
    // 6, the last one run here.
    Frames(6);
    EXPECT_THAT(owner.log, ElementsAre("chain@0", "a@0", "a@1", "a end@2", "none end@2", "b@2", "b end@3",
                                       "waited@6", "chain end@6"));
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingARoutineDestroysThePartItAwaits) {
    RoutineHandle h = owner.StartRoutine(owner.Guarded());
    Frames(2);
    EXPECT_EQ(scene().routines().Count(), 1u) << "a part is no routine of its own";
    owner.StopRoutine(h);
    EXPECT_THAT(owner.log, ElementsAre("local destroyed", "local destroyed"));
    owner.StartRoutine(owner.Guarded());
    // Deactivating the entity destroys both frames just as a stop does, adding two more entries.
    owner.entity().SetActive(false);
    EXPECT_EQ(owner.log.size(), 4u);
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThePartItEscapes) {
    // Silences the error this test provokes. The sink is shared by the whole process, so the old
    // one is put back before the check.
    auto old = host::Log::SetSink([](host::LogLevel, std::string_view) {});
    owner.StartRoutine(owner.GoesOnAfterAThrowingPart());
    Frames(2);
    host::Log::SetSink(old);
    EXPECT_THAT(owner.log, ElementsAre("after the part"));
}

TEST_F(RoutineTest, StopOneOrAllDestroysTheFrame) {
    RoutineHandle h = owner.StartRoutine(owner.Forever());
    owner.StartRoutine(owner.Steps("b", 100));
    // The frame is destroyed within this call: the guard's entry is there before another frame
    // runs.
    owner.StopRoutine(h);
    EXPECT_THAT(owner.log, ElementsAre("b0", "local destroyed"));
    owner.StopRoutine(h);  // a second stop is harmless
    owner.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(owner.log.size(), 2u);
    EXPECT_EQ(scene().routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsTheOwnersRoutinesEvenWhenTheCodeIsAnothers) {
    Owner& other = scene().CreateEntity("other").Add<Owner>();
    owner.StartRoutine(other.Steps("x", 100));  // owner runs other's member
    Frames(1);
    other.entity().SetActive(false);
    Frames(1);
    // x0 came in the start call, x1 in frame 1 and x2 in frame 2, after other was deactivated.
    // Ownership follows the component StartRoutine was called on.
    EXPECT_EQ(other.log.size(), 3u);  // still owned by `owner`, still running
    owner.entity().SetActive(false);
    Frames(3);
    EXPECT_EQ(other.log.size(), 3u);
    EXPECT_FALSE(owner.StartRoutine(owner.Steps("y", 1)));  // an inactive owner starts nothing
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOthersFromInside) {
    struct Self : Component {
        int steps = 0;
        Routine Run() {
            for (;;) {
                ++steps;
                // Called from within the running routine, which still goes on to its co_await but
                // is not resumed from there. Step 1 ran in the start call and step 2 in frame 1,
                // so the count stays at 2.
                if (steps == 2) StopAllRoutines();
                co_await NextFrame{};
            }
        }
    };
    auto& s = scene().CreateEntity("s").Add<Self>();
    s.StartRoutine(s.Run());
    Frames(5);
    EXPECT_EQ(s.steps, 2);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    struct Thrower : Component {
        Routine Run() {
            co_await NextFrame{};
            throw std::runtime_error("boom");
        }
    };
    auto& t = scene().CreateEntity("t").Add<Thrower>();
    auto old = host::Log::SetSink([](host::LogLevel, std::string_view) {});
    t.StartRoutine(t.Run());
    // Runs beside the throwing routine and needs three frames to reach its end, so it must outlast
    // the exception thrown in the first.
    owner.StartRoutine(owner.Steps("c", 3));
    Frames(5);
    host::Log::SetSink(old);
    EXPECT_EQ(owner.log.back(), "cend");
}

TEST(SchedulerTest, DelaysRepeatsCancelsAndCallsByName) {
    host::Engine engine;
    engine.RegisterScene("S", [](host::Scene&) {});
    engine.LoadScene(0);
    struct Gun : Component {
        std::vector<int> shots;
        // Scheduled calls find their method by this name, so it has to be exposed before Invoke or
        // InvokeRepeating uses it.
        Gun() { Expose("Shoot", &Gun::Shoot); }
        void Shoot() { shots.push_back(static_cast<int>(clock().time * 100 + 0.5)); }
    };
    Entity& e = engine.scene()->CreateEntity("gun");
    auto& g = e.Add<Gun>();
    g.InvokeRepeating("Shoot", 0.1f, 0.5f);
    EXPECT_TRUE(g.IsInvoking("Shoot"));
    // Asking about a name that was never exposed just gives false, unlike scheduling it.
    EXPECT_FALSE(g.IsInvoking("Reload"));
    const float dt = 0.01f;
    for (int i = 0; i < 120; ++i) engine.Frame(dt);  // 1.2 s
    // First due after 0.1 s and then every 0.5 s: 0.1, 0.6 and 1.1 fall within the 1.2 s run,
    // while 1.6 comes in the next 50 frames.
    EXPECT_THAT(g.shots, ElementsAre(10, 60, 110));
    e.SetActive(false);  // scheduled calls go on while inactive
    for (int i = 0; i < 50; ++i) engine.Frame(dt);
    EXPECT_EQ(g.shots.size(), 4u);
    g.CancelInvoke("Shoot");
    EXPECT_FALSE(g.IsInvoking("Shoot"));
    g.Invoke("Shoot", 0);
    engine.Frame(dt);
    EXPECT_EQ(g.shots.size(), 5u);
    // Another second covers the times when the cancelled repetition would have been due, and shows
    // that Invoke calls once only.
    for (int i = 0; i < 100; ++i) engine.Frame(dt);
    EXPECT_EQ(g.shots.size(), 5u);
    // A misspelt name is caught where it is scheduled, not when it falls due.
    EXPECT_DEATH(g.Invoke("Shot", 0), "does not expose");
    // EXPECT_DEATH runs its statement in a child process, so the test itself lives on after the
    // check above.
    EXPECT_DEATH(g.InvokeRepeating("Shot", 0, 1), "does not expose");
}

}  // namespace
