// Bodies: velocity, one-step forces and mass, on each way a body is moved (Box2D for entities
// with ordinary colliders, the world's own integration for bullets and bodies without colliders).
#include "PhysicsFixture.hpp"

#include "platform/log/Log.hpp"
#include "support/CountingAllocator.hpp"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

using host::Entity;
using host::Rigidbody2D;
using host::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace physics_test {
namespace {

// Runs the same checks on an entity with an ordinary collider, with a bullet collider and with no
// collider, so that a difference between the ways of moving shows up as a failure in one kind.
// Body builds the entity, the test sets velocity or force on its Rigidbody2D, and Step runs frames
// of 0.02 s, after which transform and velocity are compared. Most numbers come from one rule:
// velocity changes by force / mass * 0.02, and position by velocity * 0.02. Two tests also count
// allocations around switching bodies off and on.
enum class BodyKind { Box2D, Bullet, Bare };
// Also supplies the suffix of the parameterized test names, so the strings must stay free of
// spaces and punctuation, which GoogleTest does not accept there.
std::ostream& operator<<(std::ostream& os, BodyKind k) {
    return os << (k == BodyKind::Box2D ? "Box2D" : k == BodyKind::Bullet ? "Bullet" : "Bare");
}

class BodyFixture : public PhysicsFixture {
protected:
    // Builds a body of the given kind on the mover layer. Depth 7 and rotation 30 are not zero on
    // purpose of the checks: a body that wrote zeros back to the transform would be noticed. Bare
    // gets no collider at all, which tests must allow for when they ask for one.
    Entity& Body(BodyKind kind, const std::string& name, Vec2 at = {}) {
        Entity& e = Make(name, at, kMoverLayer);
        e.localPosition.z = 7;  // depth, which bodies leave alone
        e.localRotation = 30;
        if (kind != BodyKind::Bare) e.Add<host::CircleCollider2D>().bullet = (kind == BodyKind::Bullet);
        e.Add<Rigidbody2D>();
        return e;
    }
};

class BodyTest : public BodyFixture, public testing::WithParamInterface<BodyKind> {};

// One row of the motion table. The expected y position is not stored, since the test derives it
// from velocityAfter.y.
struct MotionCase {
    const char* name;
    float mass;
    bool kinematic;
    Vec2 velocity;
    Vec2 force;          // added once, before the first step
    Vec2 velocityAfter;  // after the first step, and after the next two
    float xAfterThree;
};

// A force of 50 on mass 1 gives 50 / 1 * 0.02 = 1 unit a second, and three steps at that speed
// cover 0.06; mass 2 halves both. In the last row 500 would be 10 units a step, but 2 units a step
// are expected, so velocity reads 100 and three steps cover 6.
const MotionCase kMotionCases[] = {
    {"VelocityAlone", 1, false, {3, -1}, {0, 0}, {3, -1}, 0.18f},
    {"ForceForOneStep", 1, false, {0, 0}, {50, 0}, {1, 0}, 0.06f},
    {"ForceOnMovingBody", 1, false, {2, 0}, {-50, 0}, {1, 0}, 0.06f},
    {"MassTwoHalvesTheChange", 2, false, {0, 0}, {50, 0}, {0.5f, 0}, 0.03f},
    {"KinematicIgnoresForces", 1, true, {0, 1}, {500, 0}, {0, 1}, 0},
    {"SpeedCutToTwoUnitsAStep", 1, false, {500, 0}, {0, 0}, {100, 0}, 6},
};

TEST_P(BodyTest, VelocityMovesItAndAForceActsForOneStep) {
    for (const MotionCase& mc : kMotionCases) {
        SCOPED_TRACE(mc.name);
        Entity& e = Body(GetParam(), "body");
        auto& rb = *e.Get<Rigidbody2D>();
        rb.mass = mc.mass;
        rb.isKinematic = mc.kinematic;
        rb.velocity = mc.velocity;
        rb.AddForce(mc.force);
        Step();
        EXPECT_NEAR(rb.velocity.x, mc.velocityAfter.x, 1e-5f);
        EXPECT_NEAR(rb.velocity.y, mc.velocityAfter.y, 1e-5f);
        // The step uses up the force even for the kinematic row, where it has no effect on the
        // velocity.
        EXPECT_EQ(rb.pendingForce(), Vec2{});
        Step(2);
        EXPECT_NEAR(rb.velocity.x, mc.velocityAfter.x, 1e-5f) << "the force lasted one step only";
        EXPECT_NEAR(e.position().x, mc.xAfterThree, 1e-5f);
        EXPECT_NEAR(e.position().y, 3 * kStep * mc.velocityAfter.y, 1e-5f);
        EXPECT_EQ(e.position().z, 7);
        EXPECT_EQ(e.rotation(), 30);
        // Clears the body away, as the next row makes its own at the same place.
        scene().Destroy(e);
        Step();
    }
}

// Two frames of half a step make one physics step between them, so both forces must still be
// waiting when it runs: (30 + 20) * 0.02 = 1 and 10 * 0.02 = 0.2.
TEST_P(BodyTest, ForcesAddUpUntilTheNextStep) {
    Entity& e = Body(GetParam(), "body");
    auto& rb = *e.Get<Rigidbody2D>();
    rb.AddForce({30, 0});
    Frames(1, kStep / 2);  // no step yet
    rb.AddForce({20, 10});
    EXPECT_EQ(rb.pendingForce(), (Vec2{50, 10}));
    Frames(1, kStep / 2);
    EXPECT_NEAR(rb.velocity.x, 1, 1e-5f);
    EXPECT_NEAR(rb.velocity.y, 0.2f, 1e-5f);
}

// Switching the entity off drops both velocity and waiting force, while a force added during the
// inactive time is kept for the first step after it. Had the earlier 100 survived, the last
// velocity would be (100 + 50) * 0.02 = 3 and not 1.
TEST_P(BodyTest, DeactivationBringsItBackAtRest) {
    Entity& e = Body(GetParam(), "body");
    auto& rb = *e.Get<Rigidbody2D>();
    rb.velocity = {5, 0};
    Step();
    rb.AddForce({100, 0});
    e.SetActive(false);
    EXPECT_EQ(rb.velocity, Vec2{});
    EXPECT_EQ(rb.pendingForce(), Vec2{});
    const float x = e.position().x;
    Step();
    EXPECT_EQ(e.position().x, x);

    rb.AddForce({50, 0});  // set up while inactive, as a pooled shot is before its launch
    e.SetActive(true);
    Step();
    EXPECT_NEAR(rb.velocity.x, 1, 1e-5f);
    EXPECT_NEAR(e.position().x, x + kStep, 1e-5f);
}

// A pooled copy is switched off and on for every use: its body (a Box2D box for an entity
// with ordinary colliders) comes back without an allocation, and moves as before.
TEST_P(BodyTest, SwitchingOffAndOnAgainAllocatesNothingOnceWarm) {
    Entity& a = Body(GetParam(), "a");
    Entity& b = Body(GetParam(), "b", {3, 0});
    const auto use = [&] {
        a.SetActive(false);  // the first of two boxes leaves, the other takes its slot
        b.SetActive(false);
        Step();
        b.SetActive(true);
        a.SetActive(true);
        // Deactivation has set the velocity to zero, so each round gives it again.
        a.Get<Rigidbody2D>()->velocity = {1, 0};
        Step();
    };
    // One round before the count lets storage grow to the size it needs; the 20 counted rounds
    // must then manage with that.
    use();
    const std::size_t before = testing_support::AllocationCount();
    for (int i = 0; i < 20; ++i) use();
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    const float x = a.position().x;
    Step();
    EXPECT_NEAR(a.position().x, x + kStep, 1e-5f);
    EXPECT_EQ(b.position().x, 3);
}

// Each body is switched off as soon as it is made, so no step has yet seen them active together.
// Reserve comes before the count is taken, and activating all 64 and stepping must then fit in the
// reserved room.
TEST_P(BodyTest, ReservedRoomTakesANewPeakOfBodiesWithoutAllocating) {
    constexpr int kBodies = 64;
    std::vector<Entity*> bodies;  // apart, so that they make no contacts
    for (int i = 0; i < kBodies; ++i) {
        bodies.push_back(&Body(GetParam(), "body" + std::to_string(i), {3.0f * static_cast<float>(i), 0}));
        bodies.back()->SetActive(false);
    }
    Step();
    world().Reserve(kBodies, kBodies);
    const std::size_t before = testing_support::AllocationCount();
    for (Entity* e : bodies) e->SetActive(true);
    Step();
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

// A position written to the transform between steps wins over where the body was, and the velocity
// carries on from there: x becomes 10 + 1 * 0.02, y stays exactly 10.
TEST_P(BodyTest, MovingTheTransformTeleportsTheBody) {
    Entity& e = Body(GetParam(), "body");
    auto& rb = *e.Get<Rigidbody2D>();
    rb.velocity = {1, 0};
    Step();
    e.SetPosition({10, 10, 7});
    Step();
    EXPECT_NEAR(e.position().x, 10 + kStep, 1e-5f);
    EXPECT_EQ(e.position().y, 10);
}

// The child keeps its local position of zero under the parent, so it starts at x = -2. Contacts
// are looked for at -2, -1 and 0 in the three steps; with two radii of 0.2 the circles touch from
// a distance of 0.4, so the first two find nothing and the third begins the contact.
TEST_P(BodyTest, ABodyMovesTheCollidersOfItsChildren) {
    Entity& e = Body(GetParam(), "body", {-2, 0});
    e.localRotation = 0;
    // A Bare body has no collider, hence the null check. For the others, a circle left at the
    // centre would reach T together with the child and add lines of its own to the journal.
    if (auto* own = e.Get<host::CircleCollider2D>()) own->offset = {0, 5};  // out of the way
    Entity& child = Make("C", {0, 0}, kMoverLayer);
    child.Add<TriggerLog>(&journal);
    child.Add<host::CircleCollider2D>().radius = 0.2f;
    child.SetParent(&e, false);
    Target("T", {0, 0}, 0.2f);
    e.Get<Rigidbody2D>()->velocity = {50, 0};  // one unit a step
    Step(2);  // the step finds contacts where the entities stand, then moves them
    EXPECT_THAT(journal.Take(), IsEmpty());
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("C begin T", "T begin C"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodyTest, testing::Values(BodyKind::Box2D, BodyKind::Bullet, BodyKind::Bare),
                         [](const testing::TestParamInfo<BodyKind>& p) {
                             std::ostringstream os;
                             os << p.param;
                             return os.str();
                         });

// Compares with EXPECT_EQ, not a tolerance, so each path has to do its float arithmetic in the
// same way. Uneven mass, velocity and forces make rounding matter, and 40 steps let a small
// difference build up.
TEST_F(BodyFixture, EveryKindOfBodyMovesTheSameToTheLastBit) {
    Entity* bodies[] = {&Body(BodyKind::Box2D, "a"), &Body(BodyKind::Bullet, "b"), &Body(BodyKind::Bare, "c")};
    for (Entity* e : bodies) {
        auto& rb = *e->Get<Rigidbody2D>();
        rb.mass = 1.7f;
        rb.velocity = {0.31f, -2.7f};
    }
    for (int i = 0; i < 40; ++i) {
        for (Entity* e : bodies) {
            e->Get<Rigidbody2D>()->AddForce({13.1f * static_cast<float>(i % 7) - 20, 5.3f});
            // A teleport halfway, in the same step as a waiting force, must also come out equal.
            if (i == 20) e->SetPosition({-3.3f, 1.1f, 7});
        }
        Step();
    }
    for (Entity* e : {bodies[1], bodies[2]}) {
        EXPECT_EQ(e->position(), bodies[0]->position()) << e->name;
        EXPECT_EQ(e->Get<Rigidbody2D>()->velocity, bodies[0]->Get<Rigidbody2D>()->velocity) << e->name;
    }
}

// Here the component is switched off while its entity stays active. The position must not change
// at all during three steps, and after enabling, a velocity of 1 moves it by 0.02 again.
TEST_F(BodyFixture, SwitchingTheBodyOffLeavesTheColliderWhereTheTransformPutsIt) {
    Entity& e = Body(BodyKind::Box2D, "body");
    auto& rb = *e.Get<Rigidbody2D>();
    rb.velocity = {1, 0};
    Step();
    rb.SetEnabled(false);
    const host::Vec3 p = e.position();
    Step(3);
    EXPECT_EQ(e.position(), p);
    rb.SetEnabled(true);
    rb.velocity = {1, 0};
    Step();
    EXPECT_NEAR(e.position().x, p.x + kStep, 1e-5f);
}

// With mass 0 taken as 1, a force of 50 gives the usual velocity of 1. Two steps run but one
// warning is expected, naming the entity.
TEST_F(BodyFixture, AMassThatIsNotPositiveIsReportedAndTakenAsOne) {
    std::vector<std::string> warnings;
    auto old = host::Log::SetSink([&](host::LogLevel level, std::string_view line) {
        if (level != host::LogLevel::Info) warnings.emplace_back(line);
    });
    Entity& e = Body(BodyKind::Box2D, "heavy");
    auto& rb = *e.Get<Rigidbody2D>();
    rb.mass = 0;
    rb.AddForce({50, 0});
    Step(2);
    // The sink writes to a local vector, so the old one goes back before the ASSERT below, which
    // can leave the test early.
    host::Log::SetSink(old);
    EXPECT_NEAR(rb.velocity.x, 1, 1e-5f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("\"heavy\""));
}

}  // namespace
}  // namespace physics_test
