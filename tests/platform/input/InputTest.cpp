/*
 * Runs scripted input through the input system and checks what a component sees frame by frame.
 * ScriptedInput queues events by frame, game time or real time; InputSystem feeds those that are
 * due into host::Input, and Probe writes that state down as one short string per frame. The tests
 * compare the list of strings, so a wrong frame shows up as clearly as a wrong value. Later tests
 * cover focus and quit requests, the order of back ends, and the lifetime of the Input that the
 * system provides to the engine.
 */
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::InputEvent;
using host::ScriptedInput;
using host::Vec2;
using testing::ElementsAre;

namespace {

// What a component saw in each frame, compactly: "P" pressed, "H" held, "R" released, "B" back,
// then the pointer position.
struct Probe : host::Component {
    std::vector<std::string> frames;
    std::vector<bool> focus;
    void OnFrame() override {
        // Looked up anew in each frame, which lets the fixture create the probe before the
        // InputSystem that provides the Input.
        const host::Input& in = *engine().Find<host::Input>();
        std::string s;
        if (in.pointerPressed()) s += 'P';
        if (in.pointerHeld()) s += 'H';
        if (in.pointerReleased()) s += 'R';
        if (in.backPressed()) s += 'B';
        if (in.adjustment() > 0) s += '+';
        if (in.adjustment() < 0) s += '-';
        if (s.empty()) s = "-";
        s += " " + std::to_string(static_cast<int>(in.pointerPosition().x)) + "," +
             std::to_string(static_cast<int>(in.pointerPosition().y));
        frames.push_back(s);
    }
    void OnFocusChanged(bool f) override { focus.push_back(f); }
};

class InputTest : public testing_support::EngineFixture {
protected:
    InputTest() { system.AddBackend(&script); }
    Probe& probe = scene().CreateEntity("probe").Add<Probe>();
    host::InputSystem system{engine};
    ScriptedInput script;
};

TEST_F(InputTest, PressAndReleaseLastOneFrameWhileHeldSpansTheFramesBetween) {
    // Frames count from 1, so Frame(2) fills the second string. Nothing is due in frame 4, which
    // therefore repeats the hold and the position of frame 3.
    script.At(ScriptedInput::Frame(2), InputEvent::PointerDown({10, 20}));
    script.At(ScriptedInput::Frame(3), InputEvent::PointerMove({30, 40}));
    script.At(ScriptedInput::Frame(5), InputEvent::PointerUp({50, 60}));
    Frames(6);
    EXPECT_THAT(probe.frames, ElementsAre("- 0,0", "PH 10,20", "H 30,40", "H 30,40", "R 50,60", "- 50,60"));
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(InputTest, TapWithinTheTimelineAndDownUpInOneFrame) {
    // The tap goes down in the second frame and lifts in the third, so it gives "PH" and then "R"
    // at the same place.
    script.Tap({5, 5}, ScriptedInput::Time(2 * kFrame));
    // Down and up due in the same frame: a press and a release, never held after it.
    script.At(ScriptedInput::Frame(5), InputEvent::PointerDown({7, 7}));
    script.At(ScriptedInput::Frame(5), InputEvent::PointerUp({8, 8}));
    Frames(5);
    EXPECT_THAT(probe.frames, ElementsAre("- 0,0", "PH 5,5", "R 5,5", "- 5,5", "PR 8,8"));
}

TEST_F(InputTest, DragMovesEvenlyOneStepPerFrameThenLifts) {
    // Three steps from (0,0) to (30,60) move by (10,20) each. The press takes frame 1, the moves
    // frames 2 to 4, and the release frame 5 without a further move.
    script.Drag({0, 0}, {30, 60}, ScriptedInput::Frame(1), 3);
    Frames(5);
    EXPECT_THAT(probe.frames, ElementsAre("PH 0,0", "H 10,20", "H 20,40", "H 30,60", "R 30,60"));
}

TEST_F(InputTest, BackAndAdjustmentCountInTheirFrameOnlyAndTheAccelerometerKeepsItsValue) {
    script.At(ScriptedInput::Frame(2), InputEvent::Back());
    script.At(ScriptedInput::Frame(2), InputEvent::AccelerationX(-0.25f));
    script.At(ScriptedInput::Frame(4), InputEvent::Adjust(1));
    script.At(ScriptedInput::Frame(6), InputEvent::Adjust(-1));
    Frames(6);
    EXPECT_THAT(probe.frames, ElementsAre("- 0,0", "B 0,0", "- 0,0", "+ 0,0", "- 0,0", "- 0,0"));
    EXPECT_FLOAT_EQ(engine.Find<host::Input>()->accelerationX(), -0.25f);
}

TEST_F(InputTest, GameTimeEventsWaitOutAPauseFrameAndRealTimeEventsDoNot) {
    engine.clock().timeScale = 0;
    // With the time scale at 0, game time stands still while real time runs 0.02, 0.04, 0.06, so
    // the pointer goes down in the third frame. Events set by frame number are not held up by the
    // pause either.
    script.At(ScriptedInput::Time(0.05), InputEvent::Back());
    script.At(ScriptedInput::RealTime(0.05), InputEvent::PointerDown({1, 1}));
    script.At(ScriptedInput::Frame(4), InputEvent::PointerUp({2, 2}));
    Frames(4, 0.02f);
    EXPECT_THAT(probe.frames, ElementsAre("- 0,0", "- 0,0", "PH 1,1", "R 2,2"));
    engine.clock().timeScale = 1;
    Frames(3, 0.02f);
    EXPECT_EQ(probe.frames.back(), "B 2,2");  // game time reaches 0.05 on the third frame
}

TEST_F(InputTest, FocusAndQuitReachTheEngineInTheSameFrame) {
    script.At(ScriptedInput::Frame(2), InputEvent::Focus(false));
    script.At(ScriptedInput::Frame(3), InputEvent::Focus(true));
    Frames(2);
    EXPECT_FALSE(engine.focused());
    EXPECT_THAT(probe.focus, ElementsAre(false));
    Frames(1);
    EXPECT_THAT(probe.focus, ElementsAre(false, true));
    EXPECT_FALSE(engine.quitRequested());
    // A pushed event carries no due time and is fed in the next frame.
    script.Push(InputEvent::Quit());
    Frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(InputTest, AnEventAddedLateOrPushedIsFedInTheNextFrameAndBackEndsFeedInOrder) {
    Frames(3);
    script.At(ScriptedInput::Frame(1), InputEvent::PointerDown({4, 4}));  // already past
    // A second back end sees the first one's events of the same frame.
    struct Mover : host::InputBackend {
        void Feed(host::Engine&, host::Input& in) override {
            if (in.pointerPressed()) in.PointerMove({9, 9});
        }
    } mover;
    system.AddBackend(&mover);
    Frames(2);
    // The mover is local to this test while the system belongs to the fixture, so it has to be
    // taken out before it goes out of scope.
    system.RemoveBackend(&mover);
    EXPECT_THAT(probe.frames, ElementsAre("- 0,0", "- 0,0", "- 0,0", "PH 9,9", "H 9,9"));
}

TEST_F(InputTest, TheSystemProvidesTheInputAndWithdrawsIt) {
    {
        // A second system on the same engine takes the place of the fixture's Input. When it is
        // destroyed the engine has no Input at all; the fixture's one does not come back.
        host::InputSystem second{engine};
        EXPECT_EQ(engine.Find<host::Input>(), &second.input());
    }
    EXPECT_EQ(engine.Find<host::Input>(), nullptr);
}

}  // namespace
