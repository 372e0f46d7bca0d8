// What each BulletML command does, as small documents run step by step. The emitter stands at
// (5, 0) facing +x, the player at (0, 0): aimed fires go left (180 degrees).
#include "PatternFixture.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/random/Random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using testing_support::PatternFixture;

namespace {

// Plays one small document per test and compares the bullets' direction, speed and position, or
// the fire counts, with values worked out by hand. Two parameterised suites cover how a fire picks
// its direction and speed; the tests after them cover timing, changes over a term, references,
// parameters and the end of a run. Most expectations rest on two timing rules: a bullet appears at
// its firing point in the step that fires it, and its own actions start one step later. The last
// test builds its own engines to compare whole seeded runs.
constexpr float kUnit = 1.0f / 30.0f;  // world units per BulletML unit

struct DirectionCase {
    const char* name;
    const char* body;
    // Its length is also the number of bullets the document must produce.
    std::vector<float> directions;  // of the bullets, in firing order
};

class Directions : public PatternFixture, public ::testing::WithParamInterface<DirectionCase> {};

// None of these documents waits, so all fires fall in the first step and the records are in firing
// order. The size is asserted first because the loop reads one record for each expected value.
TEST_P(Directions, FireInTheExpectedDirections) {
    Play(GetParam().body);
    Steps(2);
    const auto& want = GetParam().directions;
    ASSERT_EQ(manager().alive(), want.size());
    for (std::uint32_t i = 0; i < want.size(); ++i) EXPECT_NEAR(At(i).direction, want[i], 1e-3) << "bullet " << i;
}

// Aim is 180 here, so an offset of 30 gives 210 and a sequence of 10 gives 190, 200 and 210, each
// fire building on the one before. Results are expected within one turn: -45 from a facing of 0 is
// written as 315, and -20 after a fire at 0 as 340. In the last case * / and % share one level and
// go left to right: 30 * 2 is 60, 6 / 3 is 2, 2 % 4 is 2, and 60 - 2 is 58.
INSTANTIATE_TEST_SUITE_P(
    Fire, Directions,
    ::testing::Values(
        DirectionCase{"NoDirectionAims", R"(<action label="top"><fire><bullet/></fire></action>)", {180}},
        DirectionCase{"AimPlusOffset", R"(<action label="top"><fire><direction>30</direction><bullet/></fire></action>)", {210}},
        DirectionCase{"Absolute", R"(<action label="top"><fire><direction type="absolute">90</direction><bullet/></fire></action>)", {90}},
        DirectionCase{"RelativeToTheEmittersFacing",
                      R"(<action label="top"><fire><direction type="relative">-45</direction><bullet/></fire></action>)", {315}},
        DirectionCase{"SequenceStartsFromAim",
                      R"(<action label="top"><repeat><times>3</times><action>
                           <fire><direction type="sequence">10</direction><bullet/></fire></action></repeat></action>)",
                      {190, 200, 210}},
        DirectionCase{"SequenceFollowsThePreviousFire",
                      R"(<action label="top"><fire><direction type="absolute">0</direction><bullet/></fire>
                           <fire><direction type="sequence">-20</direction><bullet/></fire></action>)",
                      {0, 340}},
        DirectionCase{"TheFiresDirectionWinsOverTheBullets",
                      R"(<action label="top"><fire><direction type="absolute">45</direction>
                           <bullet><direction type="absolute">90</direction></bullet></fire></action>)",
                      {45}},
        DirectionCase{"TheBulletsOwnDirectionWhenTheFireHasNone",
                      R"(<action label="top"><fire><bullet><direction type="absolute">90</direction></bullet></fire></action>)",
                      {90}},
        DirectionCase{"ExpressionsFold",
                      R"(<action label="top"><fire><direction type="absolute">(10 + 20) * 2 - 6 / 3 % 4</direction><bullet/></fire></action>)",
                      {58}}),
    [](const auto& param) { return std::string(param.param.name); });

struct SpeedCase {
    const char* name;
    const char* body;
    std::vector<float> speeds;
};

class Speeds : public PatternFixture, public ::testing::WithParamInterface<SpeedCase> {};

// Works like the direction test above: the bullet count is asserted first, then each speed is
// compared in firing order.
TEST_P(Speeds, FireAtTheExpectedSpeeds) {
    Play(GetParam().body);
    Steps(2);
    const auto& want = GetParam().speeds;
    ASSERT_EQ(manager().alive(), want.size());
    for (std::uint32_t i = 0; i < want.size(); ++i) EXPECT_NEAR(At(i).speed, want[i], 1e-4) << "bullet " << i;
}

// A sequence with no earlier fire counts from the default speed of 1, so steps of 0.5 give 1.5, 2
// and 2.5.
INSTANTIATE_TEST_SUITE_P(
    Fire, Speeds,
    ::testing::Values(
        SpeedCase{"DefaultIsOne", R"(<action label="top"><fire><bullet/></fire></action>)", {1}},
        SpeedCase{"Absolute", R"(<action label="top"><fire><speed>2.5</speed><bullet/></fire></action>)", {2.5f}},
        SpeedCase{"SequenceStartsFromOne",
                  R"(<action label="top"><repeat><times>3</times><action>
                       <fire><speed type="sequence">0.5</speed><bullet/></fire></action></repeat></action>)",
                  {1.5f, 2, 2.5f}},
        SpeedCase{"TheBulletsOwnSpeed", R"(<action label="top"><fire><bullet><speed>3</speed></bullet></fire></action>)", {3}}),
    [](const auto& param) { return std::string(param.param.name); });

class Semantics : public PatternFixture {};

// Step 1 only places the bullet at x 5, and the 30 steps after it move it one whole unit to 4.
TEST_F(Semantics, AFiredBulletMovesOneThirtiethOfAWorldUnitPerStepAtSpeedOne) {
    Play(R"(<action label="top"><fire><direction type="absolute">180</direction><bullet/></fire></action>)");
    Steps(1);
    EXPECT_NEAR(At(0).position.x, 5, 1e-5);  // appears where it was fired
    Steps(30);
    EXPECT_NEAR(At(0).position.x, 4, 1e-4);
    EXPECT_NEAR(At(0).position.y, 0, 1e-4);
    // The first bullet outlives its run, so the one fired by this second document is record 1. Of
    // the 11 steps the first places it and ten move it: 10 * 3 / 30 is one unit down.
    Play(R"(<action label="top"><fire><direction type="absolute">90</direction><speed>3</speed><bullet/></fire></action>)", "test/down");
    Steps(11);
    EXPECT_NEAR(At(1).position.y, -10 * 3 * kUnit, 1e-4) << "90 degrees is down the screen";
}

// A wait of 10 after a fire in step 1 puts the next fires in steps 11 and 21. The list is indexed
// from zero, so fired[9] is the count after step 10 and fired[10] the count after step 11.
TEST_F(Semantics, WaitAndRepeatTimeTheFiresInSteps) {
    Play(R"(<action label="top"><repeat><times>3</times><action><fire><bullet/></fire><wait>10</wait></action></repeat></action>)");
    std::vector<std::uint64_t> fired;
    for (int step = 1; step <= 32; ++step) {
        Steps(1);
        fired.push_back(manager().fired());
    }
    EXPECT_EQ(fired[0], 1u);
    EXPECT_EQ(fired[9], 1u);
    EXPECT_EQ(fired[10], 2u);
    EXPECT_EQ(fired[20], 3u);
    // The wait after the last fire still has to run out, which happens in step 31, so the run is
    // over by step 32 with no further fire.
    EXPECT_EQ(fired[31], 3u);
    EXPECT_TRUE(emitter->Ended());
}

// The wait takes up steps 1 to 5, and the action reaches its end in step 6. Ended must not turn
// true while the last wait is still being counted.
TEST_F(Semantics, TheRunEndsWhenItsLastActionEnds) {
    Play(R"(<action label="top"><wait>5</wait></action>)");
    Steps(5);
    EXPECT_FALSE(emitter->Ended());
    Steps(1);
    EXPECT_TRUE(emitter->Ended());
}

// From 350 the shorter way to 20 is 30 degrees up through 0, or 3 degrees a step over the term of
// 10. The longer way would be 330 degrees down.
TEST_F(Semantics, ChangeDirectionTurnsTheShorterWayAndArrivesAfterTheTerm) {
    Play(R"(<action label="top"><fire><direction type="absolute">350</direction><bullet><action>
              <changeDirection><direction type="absolute">20</direction><term>10</term></changeDirection>
            </action></bullet></fire></action>)");
    Steps(2);  // fired in step 1; its action starts in step 2
    Steps(5);
    // Five turns of 3 degrees make 365, which the record is expected to show as 5.
    EXPECT_NEAR(At(0).direction, 5, 1e-3) << "halfway from 350 to 20 through 0";
    Steps(5);
    // Folds the value into one turn before comparing, so the check does not depend on whether the
    // direction is held as 20 or as 380.
    EXPECT_NEAR(std::fmod(At(0).direction + 360, 360), 20, 1e-3);
    Steps(5);
    EXPECT_NEAR(std::fmod(At(0).direction + 360, 360), 20, 1e-3) << "stops turning after the term";
}

// For a sequence change the number is added on each step of the term and is not a target.
// Direction gains 3 * 4, from 0 to 12, and speed gains 0.25 * 8, from 1 to 3. Twelve steps cover
// the longer term, and the exact sums show that nothing is added after a term ends.
TEST_F(Semantics, SequenceChangesAddTheirNumberEveryStep) {
    Play(R"(<action label="top"><fire><direction type="absolute">0</direction><speed>1</speed><bullet><action>
              <changeDirection><direction type="sequence">3</direction><term>4</term></changeDirection>
              <changeSpeed><speed type="sequence">0.25</speed><term>8</term></changeSpeed>
            </action></bullet></fire></action>)");
    Steps(12);
    EXPECT_NEAR(At(0).direction, 12, 1e-3);
    EXPECT_NEAR(At(0).speed, 3, 1e-4);
}

// Going from 1 to 3 over 4 steps adds 0.5 a step, starting in step 3, so the speed is 2 after step
// 4 and 3 after step 6. The second change is relative to the speed at that moment, 3, and so ends
// at 2.
TEST_F(Semantics, ChangeSpeedIsLinearToItsTarget) {
    Play(R"(<action label="top"><fire><speed>1</speed><bullet><action>
              <changeSpeed><speed>3</speed><term>4</term></changeSpeed><wait>10</wait>
              <changeSpeed><speed type="relative">-1</speed><term>2</term></changeSpeed>
            </action></bullet></fire></action>)");
    Steps(4);
    EXPECT_NEAR(At(0).speed, 2, 1e-4);
    Steps(2);
    EXPECT_NEAR(At(0).speed, 3, 1e-4);
    // Enough steps for the wait of 10, which begins in step 2 alongside the first change, and then
    // for the second change with its term of 2.
    Steps(12);
    EXPECT_NEAR(At(0).speed, 2, 1e-4);
}

// Both bullets have speed 0, so acceleration is the only thing that moves them. The sequence value
// of 0 in the first adds nothing, which keeps its x at 5.
TEST_F(Semantics, AccelHorizontalPushesDownAndVerticalPushesLeft) {
    Play(R"(<action label="top"><fire><speed>0</speed><bullet><action>
              <accel><horizontal>3</horizontal><vertical type="sequence">0</vertical><term>1</term></accel>
            </action></bullet></fire>
            <fire><speed>0</speed><bullet><action><accel><vertical>3</vertical><term>1</term></accel></action></bullet></fire>
            </action>)");
    // Lets the one-step term finish before the positions are noted, so that the ten measured steps
    // run at constant velocity: 10 * 3 / 30 is one unit.
    Steps(3);
    const float y0 = At(0).position.y, x1 = At(1).position.x;
    Steps(10);
    EXPECT_NEAR(At(0).position.y - y0, -10 * 3 * kUnit, 1e-4);
    EXPECT_NEAR(At(0).position.x, 5, 1e-5);
    EXPECT_NEAR(At(1).position.x - x1, -10 * 3 * kUnit, 1e-4);
}

// The bullet is fired in step 1 and its action starts in step 2. The wait of 3 takes up steps 2 to
// 4, so the bullet is still there after step 4 and gone in step 5.
TEST_F(Semantics, VanishRemovesTheBulletThatRunsIt) {
    Play(R"(<action label="top"><fire><bullet><action><wait>3</wait><vanish/></action></bullet></fire></action>)");
    Steps(4);
    EXPECT_EQ(manager().alive(), 1u);
    Steps(1);
    EXPECT_EQ(manager().alive(), 0u);
}

// The vanish ends the whole run and not just its own action: the second fire is not reached, and
// top2 is cut off in the middle of its wait of 100. The bullet already fired stays.
TEST_F(Semantics, VanishInATopActionEndsTheRunButNotItsBullets) {
    Play(R"(<action label="top"><fire><bullet/></fire><vanish/><fire><bullet/></fire></action>
            <action label="top2"><wait>100</wait></action>)");
    Steps(2);
    EXPECT_TRUE(emitter->Ended());
    EXPECT_EQ(manager().alive(), 1u);
}

// Each reference gives its target a fresh set of parameters, worked out from the caller's. The
// fire receives 1.5 and 45 and passes on 1.5 + 1 and 45, so the bullet's speed is 2.5. The bullet
// passes on 45 * 2, so in the action named turn, $1 is 90.
TEST_F(Semantics, ReferencesPassTheirParams) {
    Play(R"(<bullet label="b"><speed>$1</speed><action><actionRef label="turn"><param>$2 * 2</param></actionRef></action></bullet>
            <action label="turn"><changeDirection><direction type="absolute">$1</direction><term>1</term></changeDirection></action>
            <fire label="f"><direction type="absolute">0</direction><bulletRef label="b"><param>$1 + 1</param><param>$2</param></bulletRef></fire>
            <action label="top"><fireRef label="f"><param>1.5</param><param>45</param></fireRef></action>)");
    // One step for the fire, one for the bullet's action to start and one for the turn with its
    // term of 1.
    Steps(3);
    ASSERT_EQ(manager().alive(), 1u);
    EXPECT_NEAR(At(0).speed, 2.5f, 1e-5);
    EXPECT_NEAR(At(0).direction, 90, 1e-3);
}

// The reference is itself the body of the repeat, so its parameter has to be worked out again on
// each turn. If it were evaluated once, all three bullets would share one direction.
TEST_F(Semantics, ARepeatOverAReferenceEvaluatesItsParamsEachTurn) {
    Play(R"(<action label="shot"><fire><direction type="absolute">$1</direction><bullet/></fire></action>
            <action label="top"><repeat><times>3</times><actionRef label="shot"><param>$rand * 360</param></actionRef></repeat></action>)");
    Steps(2);
    ASSERT_EQ(manager().alive(), 3u);
    EXPECT_NE(At(0).direction, At(1).direction);
    EXPECT_NE(At(1).direction, At(2).direction);
}

// The first action fires in step 1 and is finished, but top2 still waits, so the run has not
// ended. The second fire comes in step 3, and the total of 2 leaves no room for one from the
// action labelled other.
TEST_F(Semantics, EveryTopActionRunsSideBySide) {
    Play(R"(<action label="top1"><fire><direction type="absolute">0</direction><bullet/></fire></action>
            <action label="top2"><wait>2</wait><fire><direction type="absolute">90</direction><bullet/></fire></action>
            <action label="other"><fire><bullet/></fire></action>)");
    Steps(1);
    EXPECT_EQ(manager().fired(), 1u);
    EXPECT_FALSE(emitter->Ended());
    Steps(2);
    EXPECT_EQ(manager().fired(), 2u) << "the action not labelled top* does not run";
    EXPECT_TRUE(emitter->Ended());
}

// The provider is read again for the second fire, one step after the first. A rank of 0.25 gives 1
// + 0.25 * 4, which is 2; the value 3 counts as 1 and gives 5.
TEST_F(Semantics, RankComesFromTheDifficultyProvider) {
    float difficulty = 0.25f;
    manager().SetDifficultyProvider(this, [&] { return difficulty; });
    Play(R"(<action label="top"><repeat><times>2</times><action><fire><speed>1 + $rank * 4</speed><bullet/></fire><wait>1</wait></action></repeat></action>)");
    Steps(1);
    difficulty = 3;  // clamped to 1 when read
    Steps(1);
    ASSERT_EQ(manager().alive(), 2u);
    EXPECT_NEAR(At(0).speed, 2, 1e-5);
    EXPECT_NEAR(At(1).speed, 5, 1e-5);
}

// Relative values in a bullet's own action count from that bullet: 0 added to its direction of 90,
// and 1 added to its speed of 3.
TEST_F(Semantics, ABulletsActionsFireFromWhereTheBulletIs) {
    Play(R"(<action label="top"><fire><direction type="absolute">90</direction><speed>3</speed><bullet><action>
              <wait>10</wait><fire><direction type="relative">0</direction><speed type="relative">1</speed><bullet/></fire>
            </action></bullet></fire></action>)");
    // The action starts in step 2 and waits 10, so its fire falls in step 12. The check is made in
    // that same step, while the new bullet is still at its parent's position.
    Steps(12);
    ASSERT_EQ(manager().alive(), 2u);
    EXPECT_NEAR(At(1).position.y, At(0).position.y, 1e-5);
    EXPECT_NEAR(At(1).direction, 90, 1e-3);
    EXPECT_NEAR(At(1).speed, 4, 1e-5);
}

// After Stop the count stays at 3 and the bullets remain. Restart begins the document again from
// the top, and the emitter's own count carries on from 3 to 5 instead of starting at zero.
TEST_F(Semantics, StopDropsTheRunAndKeepsItsBullets) {
    Play(R"(<action label="top"><repeat><times>100</times><action><fire><bullet/></fire><wait>1</wait></action></repeat></action>)");
    Steps(3);
    emitter->Stop();
    Steps(3);
    EXPECT_EQ(manager().fired(), 3u);
    EXPECT_EQ(manager().alive(), 3u);
    EXPECT_TRUE(emitter->Ended());
    emitter->Restart();
    Steps(2);
    EXPECT_EQ(manager().fired(), 5u);
    EXPECT_EQ(emitter->Fired(), 5u);
}

// Two runs with the same seed fire the same bullets, bullet for bullet.
TEST(PatternDeterminism, ASeededRunRepeatsBulletForBullet) {
    // Builds everything anew on each call, so the seed is the only difference between two runs,
    // and reduces the final state to one number.
    auto run = [](std::uint32_t seed) {
        host::Engine engine;
        host::Random random(seed);
        engine.Provide<host::Random>(&random);
        engine.RegisterScene("Test", [](host::Scene&) {});
        engine.LoadScene("Test");
        host::Scene& scene = *engine.scene();
        auto& manager = scene.System<host::PatternManager>();
        // Random values are used in the fire and again in each bullet's action, so the draws of
        // many bullets interleave. A change in the order in which bullets are processed would
        // change the result.
        manager.Define("test/rand", "<bulletml><action label=\"top\"><repeat><times>40</times><action>"
                                    "<fire><direction type=\"absolute\">$rand * 360</direction><speed>0.5 + $rand</speed>"
                                    "<bullet><action><wait>$rand * 20</wait><changeDirection><direction>$rand * 90</direction>"
                                    "<term>10</term></changeDirection></action></bullet></fire><wait>2</wait></action></repeat>"
                                    "</action></bulletml>");
        auto& e = scene.CreateEntity("Emitter");
        auto& emitter = e.Add<host::PatternEmitter>();
        emitter.SetDocument("test/rand");
        emitter.Restart();
        double sum = 0;
        // Enough frames for the whole pattern: 40 fires, 2 steps apart, end in step 79, and the
        // rest lets the later bullets run their own changes.
        for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);
        for (std::uint32_t i = 0; i < manager.alive(); ++i) {
            auto r = manager.world().RecordAt(i);
            // Scaling the sum before each addition makes the order of the bullets count, and the
            // different weights keep a swap of x and y from going unnoticed.
            sum = sum * 1.000001 + r.position.x * 3 + r.position.y * 7 + r.direction;
        }
        // Has to come before the lambda returns: random is destroyed ahead of engine, so the scene
        // is unloaded while both still exist.
        scene.Unload();
        return sum;
    };
    // Exact equality is intended, since the same operations in the same order give the same
    // number. The check with another seed shows that the seed does reach the bullets; without it,
    // a pattern that ignored $rand would pass.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
