// The boss toolkit: the entry from the right and its arrival, damage spots by health, and the
// timed moves: when a routine awaiting them goes on, and the state they leave.
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "core/PrefsManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace boss_test {
using testing_support::CombatFixture;
using States = Boss::States;
namespace {

// Puts a real boss in a scene with a camera and judges its moves from outside: by its state, its
// position and rotation, the camera shakes noted in the journal, and a counter that goes up when
// an awaited move ends. A test makes a boss, starts a routine on it and then runs frames or
// seconds of game time. Tests of the entry use MakeBoss directly; tests of a timed move mostly
// begin from ReadyBoss, where the entry is over and its shake is already taken out of the journal.
class BossTest : public CombatFixture {
protected:
    BossTest() : camera(MainCamera()) {}

    host::Vec3 Viewport(float x, float y, float depth = 0) const { return camera.ViewportToWorldPoint({x, y, depth}); }
    host::Vec3 EntryPoint() const { return Viewport(0.7f, 0.5f); }

    /// A boss entity (Health, body, Boss) at `at` with `spots` inactive damage spots, one frame in.
    Boss& MakeBoss(host::Vec3 at, int spots = 0) {
        // Tag, health, body and spots are all set between the two building calls, ahead of the
        // frame run below, so the boss's first frame finds them complete.
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Boss");
        e.tag = "Enemy";
        e.SetPosition(at);
        e.Add<Health>().health = 100;
        e.Add<host::Rigidbody2D>();
        auto& boss = e.Add<Boss>();
        for (int i = 0; i < spots; ++i) {
            host::Entity& spot = scene().CreateEntity("Spot " + std::to_string(i), &e);
            // Spots begin inactive, so one found active later was switched on by the boss.
            spot.SetActive(false);
            boss.damageSpots.push_back(&spot);
        }
        scene().FinishBuilding();
        // The entry begins in this frame: a boss made off the entry point has already shaken the
        // camera and taken its first step when the caller gets it.
        Frames(1);
        return boss;
    }
    /// A boss that stands on the entry point, so its entry is over in the first frame.
    Boss& ReadyBoss() {
        Boss& boss = MakeBoss(EntryPoint());
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and so needs
        // a void function.
        EXPECT_EQ(boss.state, States::Ready);
        // Drops the shake of the entry, so that a test comparing the journal exactly sees the
        // shakes of its own move alone.
        journal.Take();
        return boss;
    }
    /// Awaits `move`, then counts: `calls` goes up in the step in which the move ends.
    static host::Routine Counted(host::Routine move, int& calls) {
        // The move is a by-value parameter, so it lives in this coroutine's frame while it is
        // awaited. The counter is held by reference and must outlive the routine. If the routine
        // is stopped midway, the increment is never reached.
        co_await std::move(move);
        ++calls;
    }
    // The routine belongs to the boss component, so deactivating the boss's entity stops it. It
    // runs up to its first suspension inside this call, which is why tests can check a first step
    // without running a frame.
    void Start(Boss& boss, host::Routine move) { boss.StartRoutine(std::move(move)); }

    host::Camera& camera;
};

TEST_F(BossTest, EntersFromTheRightAtTwoUnitsPerSecondWhileTheCameraShakes) {
    const host::Vec3 start = Viewport(1.5f, 0.5f);
    Boss& boss = MakeBoss(start);
    EXPECT_THAT(journal.Take(), testing::ElementsAre("shake 11"));
    EXPECT_EQ(boss.state, States::Spawning);

    // At two units per second the flight takes distance / 2 seconds. For 10 units that is 5 s, so
    // the checks fall at about 4.9 s, still flying, and 5.1 s, arrived.
    const float distance = (EntryPoint() - start).Magnitude();
    RunFor(distance / 2 - 0.1);
    EXPECT_EQ(boss.state, States::Spawning);
    EXPECT_GT(boss.entity().position().x, EntryPoint().x);
    RunFor(0.2);
    EXPECT_EQ(boss.state, States::Ready);
    // Move-towards lands exactly, so the arrival test is met and the boss stands still.
    EXPECT_EQ(boss.entity().position(), EntryPoint());
    RunFor(1);
    EXPECT_EQ(boss.entity().position(), EntryPoint());
    EXPECT_TRUE(journal.Take().empty()) << "the entry shakes the camera once";
}

TEST_F(BossTest, EntryWaitsWhileTheGameIsPaused) {
    Boss& boss = MakeBoss(Viewport(1.5f, 0.5f));
    const host::Vec3 before = boss.entity().position();
    engine.clock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(boss.entity().position(), before);
    engine.clock().timeScale = 1;
    // A single frame is enough to show that the entry goes on from where it stood.
    Frames(1);
    EXPECT_LT(boss.entity().position().x, before.x);
}

TEST_F(BossTest, DamageSpotsAppearAsHealthFallsAndStay) {
    Boss& boss = MakeBoss(EntryPoint(), 4);
    Health& health = *boss.health();
    // The shares are taken of the difficulty-scaled maximum, not of the 100 given to the template.
    const float max = health.GetHpBasedOnDifficulty();
    struct Case {
        float share;  // of the maximum
        std::vector<bool> shown;
    };
    // Spots appear from the last index down: with four of them, spot i shows once health is below
    // i/4 of the maximum. The comparison is strict, so exactly 0.5 still shows one spot, and
    // exactly 0 leaves spot 0 hidden until health is negative.
    const Case cases[] = {
        {1.0f, {false, false, false, false}},  {0.76f, {false, false, false, false}},
        {0.74f, {false, false, false, true}},  {0.5f, {false, false, false, true}},
        {0.49f, {false, false, true, true}},   {0.24f, {false, true, true, true}},
        {0.0f, {false, true, true, true}},     {-0.01f, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        health.health = c.share * max;
        Frames(1);
        std::vector<bool> shown;
        for (host::Entity* spot : boss.damageSpots) shown.push_back(spot->activeSelf());
        EXPECT_EQ(shown, c.shown) << "health at " << c.share << " of the maximum";
    }
    // All four spots are showing after the last row, so full health would hide them if they
    // followed health both ways.
    health.health = max;
    Frames(1);
    for (host::Entity* spot : boss.damageSpots) EXPECT_TRUE(spot->activeSelf()) << "spots are never hidden again";
}

// Creates a boss with four damage spots from its first-frame hook: mid-frame, before the
// per-frame hooks run (as a boss made from a trigger contact, in the physics step, is).
struct MidFrameSpawner : host::Component {
    // Stays null until the first-frame hook has run, so the test asserts it before use.
    Boss* made = nullptr;
    void OnFirstFrame() override {
        scene().BeginBuilding();
        host::Entity& e = scene().CreateEntity("Boss");
        e.tag = "Enemy";
        e.Add<Health>().health = 100;
        made = &e.Add<Boss>();
        for (int i = 0; i < 4; ++i) {
            host::Entity& spot = scene().CreateEntity("Spot " + std::to_string(i), &e);
            spot.SetActive(false);
            made->damageSpots.push_back(&spot);
        }
        scene().FinishBuilding();
    }
};

TEST_F(BossTest, ABossMadeMidFrameAtHighDifficultyShowsNoSpotsAtFullHealth) {
    engine.Service<PrefsManager>().SetDifficulty(0.5f);  // six times the template's health
    auto& spawner = scene().CreateEntity("Spawner").Add<MidFrameSpawner>();
    Frames(3);
    ASSERT_NE(spawner.made, nullptr);
    EXPECT_FLOAT_EQ(spawner.made->health()->health, 600);
    // Guards the order of scaling and measuring: an unscaled 100 against a maximum of 600 is a
    // share of about 0.17, below 1/4, and would switch on three spots that then stay.
    for (host::Entity* spot : spawner.made->damageSpots) EXPECT_FALSE(spot->activeSelf()) << spot->name;
}

TEST_F(BossTest, WaitOfZeroEndsInsideTheStartCall) {
    Boss& boss = ReadyBoss();
    int calls = 0;
    Start(boss, Counted(boss.Wait(0), calls));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(boss.state, States::Ready);
    // Further frames show that the finished routine is not resumed and counted again.
    Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(BossTest, WaitRunsDownGameTimeOnlyAndEndsOnce) {
    Boss& boss = ReadyBoss();
    int calls = 0;
    Start(boss, Counted(boss.Wait(0.5f), calls));
    EXPECT_EQ(boss.state, States::Running);
    engine.clock().timeScale = 0;
    // 120 frames are two seconds at 60 a second, four times the wait, so a wait on unscaled time
    // would have ended here.
    Frames(120);
    EXPECT_EQ(calls, 0) << "paused time does not run the duration down";
    engine.clock().timeScale = 1;
    RunFor(0.45);
    EXPECT_EQ(calls, 0);
    RunFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(boss.state, States::Ready);
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(BossTest, TheNextMoveTakesItsFirstStepInTheStepThePreviousOneEnds) {
    Boss& boss = ReadyBoss();
    int second = 0;
    const float rotationBefore = boss.entity().rotation();
    // The lambda captures nothing and takes the boss and counter as parameters: a coroutine frame
    // keeps its parameters, while captures stay in the lambda object.
    const auto chain = [](Boss& b, int& calls) -> host::Routine {
        co_await b.Wait(0);
        co_await Counted(b.RotateAroundSelf(1, 90), calls);
    };
    Start(boss, chain(boss, second));
    // The wait ended inside the start call and the turn took its first step there.
    EXPECT_NE(boss.entity().rotation(), rotationBefore);
    EXPECT_EQ(boss.state, States::Running);
    RunFor(1.1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(boss.state, States::Ready);
    // The tolerance is the turn of two frames, 90 × 2 / 60 = 3 degrees, as the move ends on a
    // whole frame.
    EXPECT_NEAR(boss.entity().rotation(), rotationBefore + 90, 90 * 2.0 / 60);
}

TEST_F(BossTest, MoveToScreenPositionArrivesExactlyAndEnds) {
    Boss& boss = ReadyBoss();
    int calls = 0;
    Start(boss, Counted(boss.MoveToScreenPosition(0.7f, 0.5f, 4), calls));
    EXPECT_EQ(calls, 1) << "already on the point: ended in the first step";
    EXPECT_EQ(boss.state, States::Ready);

    calls = 0;
    const host::Vec3 goal = Viewport(0.8f, 0.8f);
    // Travel time at 4 units per second; the checks fall 0.05 s before and after it.
    const float seconds = (goal - boss.entity().position()).Magnitude() / 4;
    Start(boss, Counted(boss.MoveToScreenPosition(0.8f, 0.8f, 4), calls));
    EXPECT_EQ(boss.state, States::Running);
    RunFor(seconds - 0.05);
    EXPECT_EQ(calls, 0);
    RunFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(boss.entity().position(), goal);
    EXPECT_EQ(boss.state, States::Ready);
}

TEST_F(BossTest, TopDownMovementTurnsExactlyAtTheEnds) {
    struct Case {
        float startY;
        float firstDirection;  // sign of the first step's y change
    };
    // Starting at the upper end, y 1, the first step must go down; starting in the middle it goes
    // up.
    for (const Case c : {Case{1, -1}, Case{0, 1}}) {
        Boss& boss = ReadyBoss();
        boss.entity().SetPosition({2, c.startY, 0});
        int calls = 0;
        Start(boss, Counted(boss.TopDownMovement(3, 1), calls));
        // Can be read before any frame runs, because the first step is taken inside the start
        // call.
        const float dy = boss.entity().position().y - c.startY;
        EXPECT_EQ(dy > 0 ? 1.0f : -1.0f, c.firstDirection) << "from y " << c.startY;
        // Both start beyond the opposite end of the band, so the first frame replaces them.
        float low = 10, high = -10;
        // Three seconds at 60 frames each, plus five frames to spare for the move to end.
        for (int i = 0; i < 3 * 60 + 5; ++i) {
            Frames(1);
            low = std::fmin(low, boss.entity().position().y);
            high = std::fmax(high, boss.entity().position().y);
            EXPECT_EQ(boss.entity().position().x, 2) << "stays on its vertical line";
        }
        EXPECT_GE(low, -1);
        EXPECT_LE(high, 1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(boss.state, States::Ready);
        // Takes this boss out of play before the next case makes another in the same scene.
        boss.entity().SetActive(false);
    }
}

TEST_F(BossTest, FreeMovementStandsStillForTheStepThatDrawsTheNextTarget) {
    Boss& boss = ReadyBoss();
    int calls = 0;
    // Fast enough to reach every target in one step.
    Start(boss, Counted(boss.FreeMovement(1, 1e6f), calls));
    // The first entry is read after the start call has already moved the boss onto a target. Hence
    // odd entries repeat the one before and even ones differ.
    std::vector<host::Vec3> at{boss.entity().position()};
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        at.push_back(boss.entity().position());
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
        const host::Vec3 v = camera.WorldToViewportPoint(at[i]);
        EXPECT_THAT(v.x, testing::AllOf(testing::Ge(0.12f - 1e-4f), testing::Le(0.85f + 1e-4f)));
        EXPECT_THAT(v.y, testing::AllOf(testing::Ge(0.12f - 1e-4f), testing::Le(0.85f + 1e-4f)));
        // Steps alternate: move onto a target, stand still while drawing the next.
        if (i % 2 == 1) {
            EXPECT_EQ(at[i], at[i - 1]) << "step " << i;
        } else if (i > 0) {
            EXPECT_NE(at[i], at[i - 1]) << "step " << i;
        }
    }
    RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(boss.state, States::Ready);
}

TEST_F(BossTest, NoidMovementBeyondTheRightEdgeBouncesOnceUntilItHeadsOutAgain) {
    Boss& boss = ReadyBoss();
    boss.entity().SetPosition(Viewport(0.97f, 0.5f));
    auto& body = *boss.entity().Get<host::Rigidbody2D>();
    int calls = 0;
    const float speed = 1.5f;
    Start(boss, Counted(boss.NoidMovement(0.5f, speed), calls));
    const host::Vec2 first = body.velocity;
    EXPECT_LT(first.x, 0);
    // Undoes the bounce to recover its two factors: at speed 1.5 a velocity of (-1.8, 2.4) gives
    // 1.2 and 1.6.
    const float savedX = -first.x / speed, savedY = first.y / speed;
    EXPECT_THAT(savedX, testing::AllOf(testing::Ge(1.0f), testing::Le(2.0f)));
    EXPECT_THAT(savedY, testing::AllOf(testing::Ge(1.0f), testing::Le(2.0f)));
    EXPECT_THAT(journal.Take(), testing::ElementsAre("shake 0.3"));

    // Still beyond the edge but heading back in: no second bounce, whether or not a physics
    // step moved the boss in between (a rule per tick must not pile up factors per tick).
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        // Fatal, because once the boss is back inside 0.9 the missing second bounce would prove
        // nothing.
        ASSERT_GT(camera.WorldToViewportPoint(boss.entity().position()).x, 0.9f);
        EXPECT_EQ(body.velocity, first) << "tick " << i;
        EXPECT_TRUE(journal.Take().empty()) << "tick " << i;
    }

    // Heading out again beyond the edge: the next tick bounces.
    body.velocity = {savedX, savedY};
    Frames(1);
    // With factors 1.2 and 1.6 the body was set to (1.2, 1.6) and must leave at (-1.8, 2.4): x
    // reversed, and both scaled by the speed once.
    EXPECT_FLOAT_EQ(body.velocity.x, -savedX * speed);
    EXPECT_FLOAT_EQ(body.velocity.y, savedY * speed);
    EXPECT_THAT(journal.Take(), testing::ElementsAre("shake 0.3"));

    RunFor(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body.velocity, host::Vec2{});
    // This move stops the body but does not return the state to Ready, unlike Wait or
    // MoveToScreenPosition, so its end shows in the awaiting routine and not in the state.
    EXPECT_EQ(boss.state, States::Running);
}

TEST_F(BossTest, TrackPlayerTurnsAwayFromThePlayerAndEndsSilently) {
    Boss& boss = ReadyBoss();
    host::Entity& player = scene().CreateEntity("Ship");
    player.tag = "Player";
    // With the player straight to the left, facing away means rotation 0. From 90 degrees at 90
    // per second the boss is at 45 after half a second and done after one.
    player.SetPosition(boss.entity().position() + host::Vec3{-5, 0, 0});
    boss.entity().SetRotation(90);
    Start(boss, boss.TrackPlayer(2, 90));
    RunFor(0.5);
    EXPECT_NEAR(boss.entity().rotation(), 45, 3) << "at most 90 degrees per second";
    RunFor(1);
    EXPECT_NEAR(boss.entity().rotation(), 0, 1e-3) << "its +x axis points away from the player";
    RunFor(1);
    EXPECT_EQ(boss.state, States::Running);
}

TEST_F(BossTest, ResetRotationTurnsBackTheShortWayAndLeavesRunning) {
    // Both angles lie 30 degrees from upright, one on each side.
    for (float from : {30.0f, 330.0f}) {
        Boss& boss = ReadyBoss();
        boss.entity().SetRotation(from);
        int calls = 0;
        Start(boss, Counted(boss.ResetRotation(), calls));
        RunFor(10);
        EXPECT_EQ(calls, 1) << "from " << from;
        // The remainder treats 0 and 360 as the same angle, so either way of ending upright
        // passes.
        EXPECT_NEAR(std::remainder(boss.entity().rotation(), 360.0f), 0, 1e-4);
        EXPECT_EQ(boss.state, States::Running);
        boss.entity().SetActive(false);
    }
}

TEST_F(BossTest, DeactivationStopsEveryMoveAndWhatAwaitsIt) {
    Boss& boss = ReadyBoss();
    int calls = 0;
    Start(boss, Counted(boss.Wait(0.2f), calls));
    // Two routines run side by side on one boss, and both must stop with it.
    Start(boss, Counted(boss.MoveToScreenPosition(0.2f, 0.2f, 1), calls));
    Frames(2);
    boss.entity().SetActive(false);
    RunFor(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(BossTest, EveryBossSoundsItsEntryAndItsDeathUnderTheSoundSwitch) {
    // Switched off before the boss exists, since the entry sound is requested as the boss is made.
    // The request is still issued, but marked as muted.
    engine.Service<PrefsManager>().SetSFX(false);
    Boss& boss = MakeBoss(Viewport(1.5f, 0.5f));
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played()[0].request.clip, boss.entrySound);
    EXPECT_TRUE(audio.played()[0].request.muted);
    engine.Service<PrefsManager>().SetSFX(true);
    engine.Service<EventManager>().ChangeSFX(true);
    // Forgets the entry sound, so the counts below start from zero.
    audio.ClearPlayed();

    Frames(30);
    boss.entity().SetActive(false);  // not a death: silent
    // Coming back must not sound the entry a second time either.
    boss.entity().SetActive(true);
    EXPECT_TRUE(audio.played().empty());

    // One point more than the remaining health, so the blow is certain to kill.
    boss.health()->TakeDamage(boss.health()->health + 1);
    ASSERT_EQ(audio.played().size(), 1u);
    const auto& death = audio.played()[0];
    EXPECT_EQ(death.request.clip, boss.deathSound);
    EXPECT_FALSE(death.request.muted);
    EXPECT_FALSE(death.request.loop);
    Frames(2);
    EXPECT_FALSE(audio.voice(death.voice)->stopped) << "the explosion outlasts the boss";
}

TEST(BossMaps, MapTakesTheProductBeforeTheDivision) {
    EXPECT_FLOAT_EQ(Boss::map01(5, 0, 10), 0.5f);
    // 75 × 4 / 100 = 3.
    EXPECT_FLOAT_EQ(Boss::map(75, 0, 100, 0, 4), 3);
    EXPECT_FLOAT_EQ(Boss::map(1, 0, 3, 0, 3), 1) << "1 × 3 / 3, not 1 / 3 × 3";
}

}  // namespace
}  // namespace boss_test
