/*
 * Checks the animator's state machine frame by frame. A test fills in a controller, lets Make
 * attach it to an entity with a Receiver, changes parameters and steps short frames, then compares
 * the current state and the journal. Event operations and, where Track is called, state
 * notifications go into that one journal, so its order shows how they interleave. Log lines other
 * than Info are collected apart in problems.
 */
#include "platform/anim/Animator.hpp"
#include "platform/log/Log.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

using host::Animator;
using host::AnimatorStateInfo;
using C = host::AnimatorController;
using testing::ElementsAre;

namespace {

// With frames of 0.01 s a duration reads as a number of steps: 0.05 s is five. The first state
// already advances in the first frame, while a state entered by a trigger stands at 0 after that
// frame.
constexpr float kDt = 0.01f;

// Operations that animation events call, written into a journal with the time of the call.
struct Receiver : host::Component {
    // Set by Make right after the component is added. Flash and Done write through it unchecked,
    // so it has to be set before a frame runs.
    std::vector<std::string>* journal = nullptr;
    Receiver() {
        ExposeOperation("Flash", [this] { journal->push_back("Flash"); });
        ExposeOperation("Done", [this] { journal->push_back("Done"); });
        ExposeOperation("Hide", [this] { entity().SetActive(false); });
    }
};

class AnimatorTest : public testing_support::EngineFixture {
protected:
    AnimatorTest() {
        // SetSink hands back the sink it replaces. The destructor must restore that one, because
        // this lambda holds the fixture and would otherwise write into a dead object.
        oldSink = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            if (level != host::LogLevel::Info) problems.emplace_back(line);
        });
    }
    ~AnimatorTest() override { host::Log::SetSink(oldSink); }

    Animator& Make(std::shared_ptr<C> c) {
        host::Entity& e = scene().CreateEntity("anim");
        // The Receiver sits on the animator's own entity, because an event naming an operation
        // that no component exposes ends the program at the first frame.
        e.Add<Receiver>().journal = &journal;
        return e.Add<Animator>(std::move(c));
    }
    void Step(int n = 1) { Frames(n, kDt); }
    // The empty state name listens to every state. Call this before the first frame, when the
    // first state's enter notification comes. The tags are string literals, so the captured
    // pointers stay valid after the loop.
    void Track(Animator& a) {
        for (auto when : {Animator::StateEvent::Enter, Animator::StateEvent::Exit, Animator::StateEvent::End}) {
            const char* tag = when == Animator::StateEvent::Enter ? "enter " : when == Animator::StateEvent::Exit ? "exit " : "end ";
            a.AddStateListener(when, "", [this, tag](Animator&, const AnimatorStateInfo& s) {
                journal.push_back(tag + std::string(s.name));
            });
        }
    }

    std::vector<std::string> journal;
    std::vector<std::string> problems;
    host::Log::Sink oldSink;
};

// A gun: idles until "Shooting", fires for 0.05 s, returns at its end.
std::shared_ptr<C> Gun() {
    auto c = std::make_shared<C>();
    c->name = "Gun";
    c->parameters = {{"Shooting", C::ParameterType::Trigger}};
    c->states = {
        {.name = "Idle", .loop = true, .transitions = {{.to = "Fire", .conditions = {C::Trigger("Shooting")}}}},
        {.name = "Fire", .duration = 0.05f, .transitions = {{.to = "Idle", .exitTime = 1}}},
    };
    return c;
}

TEST_F(AnimatorTest, TriggersFireOneTransitionAreConsumedAndWaitWhileNoTransitionUsesThem) {
    Animator& a = Make(Gun());
    Track(a);
    EXPECT_EQ(a.currentStateName(), "Idle");
    Step();
    a.SetTrigger("Shooting");
    EXPECT_TRUE(a.GetBool("Shooting"));
    Step();
    EXPECT_EQ(a.currentStateName(), "Fire");
    EXPECT_FALSE(a.GetBool("Shooting"));
    a.SetTrigger("Shooting");  // nothing in Fire uses it: it stays set
    // Fire ends on the fifth step. The waiting trigger is not used in that same frame; it takes
    // Idle to Fire on the next one.
    Step(5);
    EXPECT_EQ(a.currentStateName(), "Idle");
    Step();
    EXPECT_EQ(a.currentStateName(), "Fire");
    a.SetTrigger("Shooting");
    a.ResetTrigger("Shooting");
    Step(6);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_THAT(journal, ElementsAre("enter Idle", "exit Idle", "enter Fire", "end Fire", "exit Fire", "enter Idle",
                                     "exit Idle", "enter Fire", "end Fire", "exit Fire", "enter Idle"));
    EXPECT_TRUE(problems.empty());
}

TEST_F(AnimatorTest, ParameterConditionsAndAnyStateTransitions) {
    auto c = std::make_shared<C>();
    c->name = "Ship";
    c->parameters = {{"Speed", C::ParameterType::Float}, {"Dead", C::ParameterType::Bool},
                     {"Mode", C::ParameterType::Int, 2}};
    c->states = {
        {.name = "Level", .loop = true,
         .transitions = {{.to = "Up", .conditions = {C::Greater("Speed", 1)}},
                         {.to = "Special", .conditions = {C::Equals("Mode", 3), C::Less("Speed", 0)}}}},
        {.name = "Up", .loop = true, .transitions = {{.to = "Level", .conditions = {C::Less("Speed", 1)}}}},
        {.name = "Special", .loop = true},
        {.name = "Wreck", .loop = true},
    };
    // A bool is not used up as a trigger is, so while Dead stays true a transition to itself would
    // keep restarting Wreck.
    c->anyState = {{.to = "Wreck", .conditions = {C::IsTrue("Dead")}, .canTransitionToSelf = false}};
    Animator& a = Make(c);
    Track(a);
    EXPECT_EQ(a.GetInteger("Mode"), 2);
    a.SetFloat("Speed", 1);  // not above 1
    Step();
    EXPECT_EQ(a.currentStateName(), "Level");
    a.SetFloat("Speed", 4);
    Step();
    EXPECT_EQ(a.currentStateName(), "Up");
    a.SetFloat("Speed", -1);
    // The first step goes from Up back to Level. The second lets Level test its way to Special,
    // which needs both conditions: Speed is below 0, but Mode is not 3.
    Step(2);
    EXPECT_EQ(a.currentStateName(), "Level");  // Mode is still 2
    a.SetInteger("Mode", 3);
    Step();
    EXPECT_EQ(a.currentStateName(), "Special");
    a.SetBool("Dead", true);
    Step(3);  // enters once, does not restart itself while Dead holds
    EXPECT_EQ(a.currentStateName(), "Wreck");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter Wreck"), 1);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), -1);
}

TEST_F(AnimatorTest, ExitTimesCountInRunsOfTheStateAndGateConditions) {
    auto c = std::make_shared<C>();
    c->name = "Blink";
    c->parameters = {{"Go", C::ParameterType::Trigger}};
    // Spin leaves after two runs, 2 * 0.1 s or 20 steps. Gate opens at half its length, 0.05 s or
    // the fifth step after entry, and needs the trigger as well.
    c->states = {
        {.name = "Spin", .duration = 0.1f, .loop = true, .transitions = {{.to = "Gate", .exitTime = 2}}},
        {.name = "Gate", .duration = 0.1f, .transitions = {{.to = "Spin", .conditions = {C::Trigger("Go")}, .exitTime = 0.5f}}},
    };
    Animator& a = Make(c);
    Step(19);
    EXPECT_EQ(a.currentStateName(), "Spin");
    Step();  // two runs of 0.1 s
    EXPECT_EQ(a.currentStateName(), "Gate");
    a.SetTrigger("Go");
    Step(4);
    EXPECT_EQ(a.currentStateName(), "Gate");  // the trigger waits for half the state
    Step();
    EXPECT_EQ(a.currentStateName(), "Spin");
}

TEST_F(AnimatorTest, EventsCallOperationsAtTheirTimesOnEveryRun) {
    auto c = std::make_shared<C>();
    c->name = "Pulse";
    c->states = {{.name = "Pulse", .duration = 0.1f, .loop = true,
                  .events = {{0.05f, "Flash"}, {0, "Done"}}}};
    Make(c);
    Step();
    EXPECT_THAT(journal, ElementsAre("Done"));  // the event at 0 fires on entry
    Step(4);
    EXPECT_THAT(journal, ElementsAre("Done", "Flash"));
    Step(5);
    EXPECT_THAT(journal, ElementsAre("Done", "Flash", "Done"));  // the next run starts at 0.1 s
    Step(10);
    EXPECT_THAT(journal, ElementsAre("Done", "Flash", "Done", "Flash", "Done"));
    // One long frame passes several runs: each run's events fire in order.
    journal.clear();
    // The state has run for 0.20 s, so this frame takes it to 0.45 s: Flash is due at 0.25, 0.35
    // and 0.45, Done at 0.30 and 0.40.
    Frames(1, 0.25f);
    EXPECT_THAT(journal, ElementsAre("Flash", "Done", "Flash", "Done", "Flash"));
    EXPECT_TRUE(problems.empty());
}

TEST_F(AnimatorTest, AnEventWhoseOperationNoComponentExposesFailsAtTheFirstFrame) {
    auto c = std::make_shared<C>();
    c->name = "Pulse";
    c->states = {{.name = "Pulse", .duration = 0.1f, .loop = true, .events = {{0.05f, "Flash"}, {0.1f, "Flahs"}}}};
    Make(c);
    // EXPECT_DEATH runs the statement in a child process and matches its error output. The
    // fixture's sink would just store the message, so the old one is put back first, in the child
    // alone. "Flahs" is due at 0.1 s, yet one step is enough, as names are checked before their
    // events are due.
    EXPECT_DEATH((host::Log::SetSink(oldSink), Step()), "state \"Pulse\": no component exposes the operation \"Flahs\"");
}

TEST_F(AnimatorTest, StateLeftAndStateEndedNotifyListenersAndPerAnimatorBehaviours) {
    // Counts exits and, when given an entity, switches it off. The state holds a factory, not an
    // instance, so each animator has a Switcher with its own count and target.
    struct Switcher : host::AnimatorStateBehaviour {
        host::Entity* gameObject = nullptr;
        int exits = 0;
        void OnStateExit(Animator&, const AnimatorStateInfo& s) override {
            ++exits;
            EXPECT_EQ(s.name, "Show");
            if (gameObject) gameObject->SetActive(false);
        }
    };
    auto c = std::make_shared<C>();
    c->name = "Banner";
    c->parameters = {{"Show", C::ParameterType::Trigger}};
    c->states = {
        {.name = "Hidden", .loop = true, .transitions = {{.to = "Show", .conditions = {C::Trigger("Show")}}}},
        {.name = "Show", .duration = 0.03f, .transitions = {{.to = "Hidden", .exitTime = 1}},
         .behaviours = {[] { return std::make_unique<Switcher>(); }}},
    };
    Animator& a = Make(c);
    Animator& b = scene().CreateEntity("other").Add<Animator>(c);
    ASSERT_NE(a.GetBehaviour<Switcher>(), nullptr);
    EXPECT_NE(a.GetBehaviour<Switcher>(), b.GetBehaviour<Switcher>());
    host::Entity& target = scene().CreateEntity("target");
    a.GetBehaviour<Switcher>()->gameObject = &target;

    std::vector<std::string> seen;
    // The handle is kept to remove this listener later. Adding 0.5 before the cast rounds to whole
    // hundredths, so a time of 0.0299 still gives 3.
    auto left = a.AddStateListener(Animator::StateEvent::Exit, "Show",
                                   [&](Animator&, const AnimatorStateInfo& s) { seen.push_back("left after " + std::to_string(static_cast<int>(s.time * 100 + 0.5))); });
    a.AddStateListener(Animator::StateEvent::End, "Show", [&](Animator&, const AnimatorStateInfo& s) {
        seen.push_back("ended at " + std::to_string(s.normalizedTime));
    });
    Step();
    a.SetTrigger("Show");
    b.SetTrigger("Show");
    // One step enters Show at 0 and three more reach 0.03 s, where the end is reported before the
    // exit.
    Step(4);
    EXPECT_THAT(seen, ElementsAre("ended at 1.000000", "left after 3"));
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(b.GetBehaviour<Switcher>()->exits, 1);
    a.RemoveStateListener(left);
    a.SetTrigger("Show");
    Step(4);
    EXPECT_EQ(seen.size(), 3u);  // only "ended" again
}

TEST_F(AnimatorTest, AnEventThatDeactivatesTheEntityEndsTheUpdate) {
    auto c = std::make_shared<C>();
    c->name = "Explosion";
    // Both events fall at 0.02 s, where the transition to itself is due too. Hide comes first, so
    // what follows it in that frame has to be dropped.
    c->states = {{.name = "Boom", .duration = 0.02f, .transitions = {{.to = "Boom", .exitTime = 1}},
                  .events = {{0.02f, "Hide"}, {0.02f, "Flash"}}}};
    Animator& a = Make(c);
    Track(a);
    Step(3);
    EXPECT_FALSE(a.entity().activeSelf());
    EXPECT_THAT(journal, ElementsAre("enter Boom"));  // no Flash, no end, no transition
    // Taken from a pool again: it starts over from the first state.
    a.entity().SetActive(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("enter Boom", "enter Boom"));
    EXPECT_NEAR(a.currentState().time, kDt, 1e-6);
}

TEST_F(AnimatorTest, PausedTimeFreezesGameTimeStatesButNotTriggersOrUnscaledStates) {
    auto c = std::make_shared<C>();
    c->name = "Pause";
    c->parameters = {{"Open", C::ParameterType::Trigger}};
    c->states = {
        {.name = "Closed", .duration = 0.05f, .transitions = {{.to = "Opening", .conditions = {C::Trigger("Open")}}},
         .events = {{0.03f, "Flash"}}},
        {.name = "Opening", .duration = 0.05f, .unscaledTime = true, .transitions = {{.to = "Closed", .exitTime = 1}},
         .events = {{0.03f, "Done"}}},
    };
    Animator& a = Make(c);
    Step(2);
    engine.clock().timeScale = 0;
    Step(5);
    EXPECT_NEAR(a.currentState().time, 0.02, 1e-6);
    EXPECT_TRUE(journal.empty());
    a.SetTrigger("Open");
    // Conditions are tested even with the clock stopped. Opening then runs on unscaled time: Done
    // at 0.03 s, back to Closed at 0.05 s.
    Step();
    EXPECT_EQ(a.currentStateName(), "Opening");
    Step(5);
    EXPECT_THAT(journal, ElementsAre("Done"));
    EXPECT_EQ(a.currentStateName(), "Closed");
    // Closed was entered again at 0 and would stay there while paused; with the flag, three steps
    // reach its Flash at 0.03 s.
    a.unscaledTime = true;  // the whole animator on real time
    Step(3);
    EXPECT_THAT(journal, ElementsAre("Done", "Flash"));
}

TEST_F(AnimatorTest, SpriteFramesFollowTheFrameRateLoopingOrHoldingTheLast) {
    auto c = std::make_shared<C>();
    c->name = "Sprites";
    c->parameters = {{"Once", C::ParameterType::Trigger}};
    // Loop gives no duration, so its length comes from the frames: 3 frames at 50 a second make
    // 0.06 s.
    c->states = {
        {.name = "Loop", .loop = true, .frames = {"a", "b", "c"}, .frameRate = 50,
         .transitions = {{.to = "Once", .conditions = {C::Trigger("Once")}}}},
        {.name = "Once", .frames = {"x", "y"}, .frameRate = 25},
        {.name = "Still"},
    };
    Animator& a = Make(c);
    std::string shown;
    for (int i = 0; i < 7; ++i) {
        Step();
        shown += a.currentSpriteFrame();
    }
    EXPECT_EQ(shown, "abbccaa");  // 0.02 s a frame, 0.06 s a run
    EXPECT_FLOAT_EQ(a.currentState().length, 0.06f);
    a.SetTrigger("Once");
    shown.clear();
    for (int i = 0; i < 12; ++i) {
        Step();
        shown += a.currentSpriteFrame();
    }
    // At 25 frames a second x covers the four steps from 0 to 0.03 s, and y, the last, is held
    // from 0.04 s on.
    EXPECT_EQ(shown, "xxxxyyyyyyyy");
    a.Play("Still");
    EXPECT_EQ(a.currentSpriteFrame(), "");
    EXPECT_EQ(a.currentSpriteFrameIndex(), -1);
}

TEST_F(AnimatorTest, PlayFromAnEnterNotificationHopsOnAfterTheChange) {
    auto c = Gun();
    Animator& a = Make(c);
    Track(a);
    // The inner Play waits until the change to Fire is complete but is carried out before the
    // outer Play returns, so no step is needed. Fire never runs to its end, hence no "end Fire" in
    // the journal.
    a.AddStateListener(Animator::StateEvent::Enter, "Fire", [](Animator& an, const AnimatorStateInfo&) { an.Play("Idle"); });
    Step();
    a.Play("Fire");
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_THAT(journal, ElementsAre("enter Idle", "exit Idle", "enter Fire", "exit Fire", "enter Idle"));
}

TEST_F(AnimatorTest, FaultsInTheControllerAreLoggedOnceAndLeftOut) {
    auto c = std::make_shared<C>();
    c->name = "Broken";
    c->parameters = {{"Speed", C::ParameterType::Float}};
    c->defaultState = "Nowhere";
    // A's first four transitions have one fault each and the last is sound. Were the fourth, with
    // neither condition nor exit time, followed rather than left out, A would not still be current
    // after the first step.
    c->states = {
        {.name = "A", .loop = true,
         .transitions = {{.to = "Ghost", .exitTime = 1},
                         {.to = "B", .conditions = {C::Trigger("Undeclared")}},
                         {.to = "B", .conditions = {C::Trigger("Speed")}},
                         {.to = "B"},
                         {.to = "B", .conditions = {C::Greater("Speed", 0)}}}},
        {.name = "B", .loop = true},
    };
    Animator& a = Make(c);
    Make(c);  // a second user of the same controller repeats nothing
    Step();
    EXPECT_EQ(a.currentStateName(), "A");  // the first state stands in for the default
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_THAT(problems[0], testing::HasSubstr("\"Ghost\": no such state"));
    EXPECT_THAT(problems[1], testing::HasSubstr("undeclared parameter \"Undeclared\""));
    EXPECT_THAT(problems[2], testing::HasSubstr("does not fit parameter \"Speed\""));
    EXPECT_THAT(problems[3], testing::HasSubstr("neither a condition nor an exit time"));
    EXPECT_THAT(problems[4], testing::HasSubstr("default state \"Nowhere\""));
    a.SetTrigger("Speed");  // wrong kind: refused, once
    a.SetTrigger("Speed");
    a.SetFloat("Height", 1);
    // Two more than before: one for both SetTrigger calls together and one for the undeclared
    // "Height".
    EXPECT_EQ(problems.size(), 7u);
    a.SetFloat("Speed", 1);
    Step();
    EXPECT_EQ(a.currentStateName(), "B");  // the sound transition still works
}

}  // namespace
