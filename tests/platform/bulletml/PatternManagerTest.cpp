// The pattern manager in a scene: steps at 60 a second of game time, the bullet bank's names,
// the spawn and destroy hooks, the bullet component, the removal area, allocation once warm.
#include "PatternFixture.hpp"

#include "platform/bulletml/PatternBullet.hpp"
#include "support/CountingAllocator.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::LogCapture;
using testing_support::PatternFixture;

namespace {

// Runs patterns in real scenes and checks how the manager ties its bullet world to game time,
// entities and memory. PlayAt builds a separate engine for each frame rate and samples the
// bullets, while the other tests share the fixture's engine. There, Frames goes through the clock,
// so the tests of time use it, and Steps calls the manager directly to get an exact number of
// steps. Bank adds named bullets and a spawn hook that makes an entity for each. The allocation
// tests compare a running count before and after a stretch of work.
constexpr const char* kStream = R"(<action label="top"><repeat><times>30</times><action>
    <fire><direction type="sequence">7</direction><speed>1 + $rand</speed><bullet><action><wait>20</wait>
      <changeDirection><direction type="relative">90</direction><term>30</term></changeDirection></action></bullet></fire>
    <wait>3</wait></action></repeat></action>)";

// The x positions are kept in record order, so two snapshots compare bullet by bullet only if both
// runs store their bullets in the same order.
struct Snapshot {
    std::uint64_t fired;
    std::vector<float> xs;
};

// A fresh engine at `fps` frames a second, snapshots at 0.5, 1 and 2 s of game time.
std::vector<Snapshot> PlayAt(float fps) {
    host::Engine engine;
    // Each call starts from the same seed. The stream's speeds use $rand, so different seeds would
    // move the bullets apart and make runs at two frame rates impossible to compare.
    host::Random random(99);
    engine.Provide<host::Random>(&random);
    engine.RegisterScene("Test", [](host::Scene&) {});
    engine.LoadScene("Test");
    host::Scene& scene = *engine.scene();
    auto& manager = scene.System<host::PatternManager>();
    manager.Define("test/stream", testing_support::BulletmlDocument(kStream));
    auto& emitter = scene.CreateEntity("Emitter").Add<host::PatternEmitter>();
    emitter.SetDocument("test/stream");
    emitter.Restart();
    std::vector<Snapshot> out;
    // The times must rise, because one run continues from snapshot to snapshot. The small
    // tolerance in the loop stops a clock that sums float frame times and lands just under the
    // target from running one frame too many.
    for (double t : {0.5, 1.0, 2.0}) {
        while (engine.clock().time < t - 1e-6) engine.Frame(1.0f / fps);
        Snapshot s{manager.fired(), {}};
        for (std::uint32_t i = 0; i < manager.alive(); ++i) s.xs.push_back(manager.world().RecordAt(i).position.x);
        out.push_back(s);
    }
    // Ends the scene while the random source still exists; as the later local, it would otherwise
    // be destroyed before the engine.
    scene.Unload();
    return out;
}

class FrameRates : public ::testing::TestWithParam<float> {};

// The same game times give the same bullets, whatever the frame rate.
TEST_P(FrameRates, FireTheSameBulletsAtTheSameGameTimes) {
    const auto reference = PlayAt(60);
    const auto other = PlayAt(GetParam());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_EQ(other[i].fired, reference[i].fired) << "snapshot " << i;
        // Must end the test on a mismatch, since the loop below indexes both lists by the
        // reference's size.
        ASSERT_EQ(other[i].xs.size(), reference[i].xs.size());
        for (std::size_t b = 0; b < reference[i].xs.size(); ++b) EXPECT_FLOAT_EQ(other[i].xs[b], reference[i].xs[b]);
    }
    // One second is 60 steps with a fire every third step, at steps 1, 4 and so on to 58, which
    // makes 20. It also rules out two runs that agree only because neither fired.
    EXPECT_EQ(reference[1].fired, 20u);
}

// At 30 a frame covers two steps; at 144 many frames cover none. Both rates reach half a second in
// whole frames, 15 and 72, so the snapshots fall on the same game times.
INSTANTIATE_TEST_SUITE_P(Patterns, FrameRates, ::testing::Values(30.0f, 144.0f));

class Manager : public PatternFixture {};

TEST_F(Manager, AZeroTimeScaleFreezesPatterns) {
    Play(R"(<action label="top"><repeat><times>100</times><action><fire><bullet/></fire><wait>1</wait></action></repeat></action>)");
    Frames(3);
    const auto fired = manager().fired();
    const float x = At(0).position.x;
    engine.clock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(manager().fired(), fired);
    EXPECT_EQ(At(0).position.x, x);
    engine.clock().timeScale = 1;
    Frames(1);
    // Exactly one more: the 30 frozen frames are not made up for after the pause.
    EXPECT_EQ(manager().fired(), fired + 1);
}

struct Bank : Manager {
    Bank() {
        // The order matters, as the first entry also serves bullets with no label or an unknown
        // one.
        manager().SetBulletBank({{"Bullet_Orb", "Bullet_Orb"}, {"Bullet_Needle", "Bullet_Needle"}});
        manager().SetSpawnHook([this](const host::PatternManager::BulletRecord&, std::string_view name) -> host::PatternBullet* {
            // Recorded before the pool is checked, so refused requests are listed too. The name
            // arrives as a view and is copied to outlive the call.
            names.emplace_back(name);
            // Returning null tells the manager that there is no entity for this bullet, and the
            // fire is dropped.
            if (name == "Bullet_Needle" && !needlePool) return nullptr;
            host::Entity& e = scene().CreateEntity(std::string(name));
            return &e.Add<host::PatternBullet>();
        });
    }
    std::vector<std::string> names;
    bool needlePool = true;
};

TEST_F(Bank, ABulletsLabelPicksItsBankEntry) {
    LogCapture log;
    // Covers each way a label can meet the bank: no label, an exact name, a name with a ".slow"
    // suffix, the tail of a name, and a name followed by a digit. The suffix and the digit still
    // lead to Bullet_Needle, but "Needle" alone does not and falls back to Bullet_Orb.
    Play(R"(<bullet label="Bullet_Needle"/><bullet label="Bullet_Needle.slow"><speed>0.5</speed></bullet><bullet label="Needle"/>
            <bullet label="Bullet_Needle2"/>
            <action label="top"><fire><bullet/></fire><fire><bulletRef label="Bullet_Needle"/></fire>
              <fire><bulletRef label="Bullet_Needle.slow"/></fire><fire><bulletRef label="Needle"/></fire>
              <fire><bulletRef label="Needle"/></fire><fire><bulletRef label="Bullet_Needle2"/></fire></action>)");
    Steps(1);
    EXPECT_EQ(names, (std::vector<std::string>{"Bullet_Orb", "Bullet_Needle", "Bullet_Needle", "Bullet_Orb", "Bullet_Orb",
                                               "Bullet_Needle"}))
        << "a label that names no entry fires the first one";
    EXPECT_EQ(manager().alive(), 6u);
    ASSERT_EQ(log.Problems().size(), 1u) << "one warning for the unknown name, not one per fire";
    EXPECT_NE(log.Problems()[0].find("\"Needle\""), std::string::npos);
}

TEST_F(Bank, ANameWithoutAnEntityIsWarnedOnceAndItsFiresSkipped) {
    LogCapture log;
    needlePool = false;
    Play(R"(<bullet label="Bullet_Needle"/><action label="top"><repeat><times>3</times><action>
              <fire><bulletRef label="Bullet_Needle"/></fire><fire><bullet/></fire></action></repeat></action>)");
    Steps(1);
    // Each of the three rounds asks for a needle, which is refused, and a plain bullet, which is
    // made: three alive out of six fires.
    EXPECT_EQ(manager().alive(), 3u);
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].find("Bullet_Needle"), std::string::npos);
}

TEST_F(Bank, TheEngineMovesTheBoundEntityAndRemovesItThroughTheDestroyHook) {
    std::vector<host::Entity*> destroyed;
    // The hook switches the entity off itself. The counts below also show that this does not lead
    // to a second call for the same bullet.
    manager().SetDestroyHook([&](const host::PatternManager::BulletRecord& b) {
        destroyed.push_back(b.entity);
        b.entity->SetActive(false);
    });
    manager().SetRemovalArea({-10, -10}, {10, 10});
    Play(R"(<action label="top"><fire><direction type="absolute">0</direction><speed>30</speed><bullet/></fire>
            <fire><direction type="absolute">180</direction><bullet/></fire><fire><bullet/></fire></action>)");
    Steps(2);
    ASSERT_EQ(manager().alive(), 3u);
    // Kept now because index 0 belongs to another bullet once this one is removed.
    host::Entity* fast = At(0).entity;
    ASSERT_NE(fast, nullptr);
    EXPECT_NEAR(fast->position().x, 6, 1e-4) << "one world unit a step at speed 30";
    // The fast bullet starts at x = 5 and gains one unit a step after the step that fires it: 6
    // after two steps and 11 after seven, past the edge at 10. The other two are slower and stay
    // inside.
    Steps(5);
    EXPECT_EQ(destroyed, std::vector<host::Entity*>{fast}) << "left the area";
    auto* hit = At(0).entity->Get<host::PatternBullet>();
    hit->Remove();
    EXPECT_EQ(destroyed.size(), 2u);
    EXPECT_FALSE(hit->bound());
    At(0).entity->SetActive(false);  // switched off by something else: gone, without the hook
    EXPECT_EQ(manager().alive(), 0u);
    EXPECT_EQ(destroyed.size(), 2u);
    Steps(3);
    // The live count falls to zero while the fired count remains a total, unaffected by how the
    // bullets went.
    EXPECT_EQ(emitter->Alive(), 0u);
    EXPECT_EQ(emitter->Fired(), 3u);
}

TEST_F(Bank, DeactivatingTheEmitterStopsItsRun) {
    Play(R"(<action label="top"><repeat><times>100</times><action><fire><bullet/></fire><wait>1</wait></action></repeat></action>)");
    Steps(3);
    emitter->entity().SetActive(false);
    Steps(3);
    EXPECT_TRUE(emitter->Ended());
    // One fire a step for the first three steps and none in the three after the entity was
    // switched off.
    EXPECT_EQ(manager().fired(), 3u);
}

TEST_F(Manager, RedefiningADocumentLeavesRunsInProgressOnTheOldOne) {
    Play(R"(<action label="top"><repeat><times>10</times><action><fire><bullet/></fire><wait>1</wait></action></repeat></action>)", "lab");
    Steps(2);
    manager().Define("lab", Wrap(R"(<action label="top"><wait>1</wait></action>)"));
    Steps(8);
    // Two fires before the new definition and eight after it, all from the old document; the new
    // one only waits.
    EXPECT_EQ(manager().fired(), 10u);
    emitter->Restart();
    Steps(5);
    // The restart picks up the new definition, so the total stays at 10 and the run soon ends.
    EXPECT_EQ(manager().fired(), 10u);
    EXPECT_TRUE(emitter->Ended());
}

// A document an emitter carries before it is first active is compiled as it is created (in the
// frame that builds it), not at its first fire: a missing one is reported then, a present one
// is in the cache. Prepare skips an empty path and makes no manager in a scene without one.
TEST_F(Manager, AnEmittersDocumentIsCompiledWhenTheEmitterIsCreated) {
    LogCapture log;
    // While building, creation is held back until FinishBuilding, so a document assigned just
    // after Add is in place by the time its emitter is created. The empty log before that call
    // confirms nothing was compiled early.
    scene().BeginBuilding();
    scene().CreateEntity("Turret").Add<host::PatternEmitter>().document = "patterns/No_Such_Pattern";
    scene().CreateEntity("Gun").Add<host::PatternEmitter>().document = "patterns/Fighter_1";
    scene().CreateEntity("Unarmed").Add<host::PatternEmitter>();
    EXPECT_TRUE(log.Problems().empty());
    scene().FinishBuilding();
    ASSERT_FALSE(log.Problems().empty()) << "the missing document is reported as its emitter is created";
    for (const std::string& problem : log.Problems())
        EXPECT_NE(problem.find("No_Such_Pattern"), std::string::npos) << "only it: the empty one names nothing";
    // A lookup that allocates nothing can only have found a finished document, as compiling one
    // would have to build it.
    const std::size_t before = testing_support::AllocationCount();
    EXPECT_NE(manager().Document("patterns/Fighter_1"), nullptr);
    EXPECT_EQ(testing_support::AllocationCount(), before) << "compiled already";

    host::Engine other;
    other.RegisterScene("Bare", [](host::Scene&) {});
    other.LoadScene("Bare");
    host::PatternManager::Prepare(*other.scene(), "patterns/Fighter_1");
    // FindSystem is used because System would create the manager whose absence is being checked.
    EXPECT_EQ(other.scene()->FindSystem<host::PatternManager>(), nullptr);
}

// Room made in advance (the level's pools do it for as many bullets as they hold): a burst up to
// that size grows no array of the bullet world.
TEST_F(Manager, ReservedRoomTakesABurstWithoutAllocating) {
    // Matches the whole run: two bursts of 150. The second burst, measured below, fills the
    // reserved room exactly.
    manager().world().Reserve(300);
    Play(R"(<action label="top"><repeat><times>2</times><action>
              <repeat><times>150</times><action><fire><bullet/></fire></action></repeat><wait>1</wait></action></repeat></action>)");
    Steps(1);  // the first 150, and the run's thread with its frames
    const std::size_t before = testing_support::AllocationCount();
    Steps(1);
    EXPECT_EQ(testing_support::AllocationCount(), before);
    EXPECT_EQ(manager().alive(), 300u);
}

TEST_F(Manager, StepsAllocateNothingOnceWarm) {
    // Bounds the crowd. The repeat is practically endless, so without an area to leave, the number
    // of bullets would keep growing and the arrays with it, and no steady size would ever be
    // reached.
    manager().SetRemovalArea({-3, -3}, {8, 3});
    // Mixes the kinds of work a step does: a full ring of 12 fires 30 degrees apart, a gradual
    // speed change, nested repeats, and bullets that fire bullets at random angles.
    Play(R"(<action label="top"><repeat><times>1e9</times><action>
              <repeat><times>12</times><action><fire><direction type="sequence">30</direction><speed>2</speed><bullet/></fire></action></repeat>
              <fire><speed>1.5</speed><bullet><action><wait>5</wait><changeSpeed><speed>3</speed><term>20</term></changeSpeed>
                <repeat><times>2</times><action><fire><direction type="relative">$rand * 40</direction><bullet/></fire><wait>10</wait></action></repeat>
              </action></bullet></fire><wait>2</wait></action></repeat></action>)");
    Steps(600);  // warm: the crowd has reached its steady size
    const std::size_t before = testing_support::AllocationCount();
    Steps(120);
    EXPECT_EQ(testing_support::AllocationCount(), before);
    // Makes sure the quiet stretch was measured on a real crowd, since an empty world would also
    // allocate nothing.
    EXPECT_GT(manager().alive(), 100u);
}

}  // namespace
