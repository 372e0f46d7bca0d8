/*
 * Runs particle systems and a trail in fixed 0.05 s frames and checks their counts, ages,
 * positions and the draw call they lead to. A test takes a silent system from System(), sets its
 * fields, starts it with Play() or Emit(), moves time on with Steps() and reads the state back.
 * Scheduled emission comes at the end of a step, so those particles have age 0 after it. Emit()
 * adds its particles at once, and they age from the next step on.
 */
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "support/RenderFixture.hpp"

#include <gtest/gtest.h>

#include <vector>

using host::Entity;
using host::ParticleSystem;

namespace {

class ParticleSystemTest : public testing_support::RenderFixture {
protected:
    // At this step the default lifetime of 0.5 s lasts ten steps and the one-second cycle twenty.
    static constexpr float kStep = 0.05f;

    /// A stopped system with no emission, for each test to set up, then Play().
    ParticleSystem& System(host::Vec3 at = {}) {
        // The fields are set before FinishBuilding, playOnActivate = false among them, so that the
        // entity does not go live with a system that starts by itself.
        scene().BeginBuilding();
        Entity& e = scene().CreateEntity("fx");
        e.localPosition = at;
        auto& ps = e.Add<ParticleSystem>();
        ps.playOnActivate = false;
        ps.rateOverTime = 0;
        ps.loop = false;
        ps.duration = 1;
        ps.startLifetime = {0.5f, 0.5f};
        scene().FinishBuilding();
        return ps;
    }
    void Steps(int n) { Frames(n, kStep); }
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountOnceAndEveryParticleDiesAtItsLifetime) {
    MainCamera();
    auto& ps = System();
    ps.bursts = {{0, 12}};
    ps.Play();
    Steps(1);
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_TRUE(ps.isPlaying());
    // Emitted at the end of the first step, they are 0.45 s old after ten steps.
    Steps(9);
    EXPECT_EQ(ps.particleCount(), 12);
    Steps(1);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());  // the one-second cycle is still running
    Steps(10);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    Steps(20);
    EXPECT_EQ(ps.particleCount(), 0);  // a finished cycle that does not loop emits no more
}

TEST_F(ParticleSystemTest, TheRateEmitsEvenlyAndALoopRepeatsItsBursts) {
    auto& ps = System();
    ps.rateOverTime = 30;  // 1.5 per 0.05 s step
    ps.startLifetime = {10, 10};
    ps.Play();
    // Four steps of 1.5 give 6 only if the half particle is carried over; rounding down in each
    // step would give 4.
    Steps(4);
    EXPECT_EQ(ps.particleCount(), 6);

    // Cycles start at 0 and 0.25 s, so bursts fall at 0, 0.1, 0.25 and 0.35 s: 3 + 2 + 3 + 2. A
    // third cycle would start at 0.5 s, after the last step.
    auto& loop = System();
    loop.loop = true;
    loop.duration = 0.25f;
    loop.bursts = {{0, 3}, {0.1f, 2}};
    loop.startLifetime = {10, 10};
    loop.Play();
    Steps(9);  // 0.45 s: both bursts of two cycles
    EXPECT_EQ(loop.particleCount(), 10);
}

TEST_F(ParticleSystemTest, LifetimesComeFromTheVisualGeneratorInTheirRange) {
    // Seeds the shared generator anew, so equal seeds must give equal lifetimes. They are copied
    // out before the entity is destroyed.
    auto run = [&](std::uint32_t seed) {
        visualRandom.SetSeed(seed);
        auto& ps = System();
        ps.startLifetime = {1, 2};
        ps.bursts = {{0, 50}};
        ps.Play();
        Steps(1);
        std::vector<float> lifetimes;
        for (const auto& p : ps.particles()) lifetimes.push_back(p.lifetime);
        scene().Destroy(ps.entity());
        Steps(1);
        return lifetimes;
    };
    const std::vector<float> a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 50u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    float lo = 10, hi = 0;
    for (float l : a) {
        lo = std::min(lo, l);
        hi = std::max(hi, l);
    }
    EXPECT_GE(lo, 1.0f);
    EXPECT_LE(hi, 2.0f);
    EXPECT_GT(hi - lo, 0.5f);  // actually spread, not one value
}

TEST_F(ParticleSystemTest, TheCapStopsEmissionAndStopLetsParticlesLiveOut) {
    auto& ps = System();
    ps.maxParticles = 5;
    ps.bursts = {{0, 20}};
    ps.loop = true;
    ps.duration = 0.1f;
    ps.Play();
    Steps(1);
    EXPECT_EQ(ps.particleCount(), 5);
    // With a 0.1 s loop a new burst is due every second step, so without Stop() the count would be
    // filled up to the cap again as the old particles die.
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    Steps(4);
    EXPECT_EQ(ps.particleCount(), 5);  // nothing new, the old ones still alive
    Steps(6);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Emit(3);
    EXPECT_EQ(ps.particleCount(), 3);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldOnesStayBehind) {
    auto& local = System({0, 0, 0});
    auto& world = System({0, 0, 0});
    world.simulationSpace = ParticleSystem::SimulationSpace::World;
    for (ParticleSystem* ps : {&local, &world}) {
        ps->startSpeed = {0, 0};
        ps->Emit(1);
        ps->entity().localPosition = {4, 0, 0};
    }
    Steps(1);
    EXPECT_NEAR(local.Bounds().center().x, 4, 1e-4f);
    EXPECT_NEAR(world.Bounds().center().x, 0, 1e-4f);
}

TEST_F(ParticleSystemTest, ParticlesFlyWithinTheShapeAngleAndGrowAndFadeOverLife) {
    MainCamera();
    auto& ps = System();
    ps.shapeAngle = 0;  // straight along the emitter's +x
    ps.entity().localRotation = 90;
    ps.startSpeed = {2, 2};
    ps.startSize = {0.5f, 0.5f};
    ps.startLifetime = {1, 1};
    ps.sizeOverLifetime = {1, 3};
    ps.colorOverLifetimeStart = {1, 1, 1, 1};
    ps.colorOverLifetimeEnd = {1, 1, 1, 0};
    ps.Emit(1);
    // Half a second at speed 2 is one unit, and half of the one-second life: size factor (1 + 3) /
    // 2 = 2, alpha 0.5. One unit is 72 pixels here.
    Frames(2, 0.25f);
    const auto& p = ps.particles()[0];
    EXPECT_NEAR(p.velocity.x, 2, 1e-4f);  // Local space: +x of the emitter's frame
    ASSERT_EQ(backend.calls().size(), 1u);
    const auto& call = backend.calls()[0];
    EXPECT_NEAR(call.center.x, 640, 1e-3f);
    EXPECT_NEAR(call.center.y, 360 + 72, 1e-3f);   // one unit up, turned with the emitter
    EXPECT_NEAR(call.size.x, 0.5f * 2 * 72, 1e-3f);  // half-way: size x2
    EXPECT_NEAR(call.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationPlaysAgain) {
    auto& ps = System();
    ps.playOnActivate = true;
    ps.bursts = {{0, 4}};
    ps.Play();
    Steps(1);
    ps.entity().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.entity().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    Steps(1);
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleSystemTest, PausedTimeFreezesParticles) {
    auto& ps = System();
    ps.bursts = {{0, 2}};
    ps.Play();
    Steps(2);
    // The second step brought the age to one kStep; a hundred steps at time scale 0 must add
    // nothing.
    engine.clock().timeScale = 0;
    Steps(100);
    EXPECT_EQ(ps.particleCount(), 2);
    EXPECT_NEAR(ps.particles()[0].age, kStep, 1e-5f);
}

TEST_F(ParticleSystemTest, ATrailDropsPointsAsItMovesAndForgetsThemAfterItsTime) {
    MainCamera();
    Entity& shot = scene().CreateEntity("shot");
    auto& trail = shot.Add<host::TrailRenderer>();
    trail.time = 0.2f;
    trail.minVertexDistance = 0.5f;
    // The steps see x = 0, 0.2, 0.4 and 0.6. The first drops a point, and the last is the next one
    // at least 0.5 away, hence two points.
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        shot.localPosition.x += 0.2f;  // a point every third step
    }
    EXPECT_EQ(trail.points().size(), 2u);
    Steps(5);  // standing still: the points age away
    EXPECT_EQ(trail.points().size(), 1u);
    shot.SetActive(false);
    shot.SetActive(true);
    EXPECT_TRUE(trail.points().empty());
}

}  // namespace
