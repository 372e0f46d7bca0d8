// Collider shapes and bounds, and the faults that colliders and the world report.
#include "PhysicsFixture.hpp"

#include "platform/log/Log.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using host::BoxCollider2D;
using host::CircleCollider2D;
using host::Collider;
using host::Entity;
using host::Vec2;
using testing::HasSubstr;
using testing::IsEmpty;

namespace physics_test {
namespace {

// Checks the bounding boxes that colliders compute from their transform, and then how bad shapes,
// layers and settings are handled. A table of shapes gives the expected corners, while the later
// tests put a collider beside a target, step the world and read two records: the journal of
// trigger hooks and the warnings caught by the fixture's log sink. Tests that loop over several
// cases in one scene destroy their entities and empty what they recorded before the next case.
struct BoundsCase {
    const char* name;
    bool box;
    Vec2 size;  // box size, or (radius, _)
    Vec2 offset;
    float degrees;
    host::Vec3 scale;
    Vec2 min, max;
};

// All rows stand at (1, 2). Scale -3 on one axis makes radius 0.5 into 1.5, so the circle spans
// -0.5 to 2.5 in x. An offset of (2, 0) turned by 90 degrees puts the centre at (1, 4). In the
// last row scale 3 stretches both the offset and the width, giving centre x = 4 and 2.5 to 5.5.
const BoundsCase kBoundsCases[] = {
    {"Circle", false, {0.5f, 0}, {0, 0}, 0, {1, 1, 1}, {0.5f, 1.5f}, {1.5f, 2.5f}},
    {"CircleScaledByLargerAxis", false, {0.5f, 0}, {0, 0}, 0, {1, -3, 1}, {-0.5f, 0.5f}, {2.5f, 3.5f}},
    {"CircleOffsetTurned", false, {0.5f, 0}, {2, 0}, 90, {1, 1, 1}, {0.5f, 3.5f}, {1.5f, 4.5f}},
    {"CircleOffsetFlipped", false, {0.5f, 0}, {2, 0}, 0, {-1, 1, 1}, {-1.5f, 1.5f}, {-0.5f, 2.5f}},
    {"Box", true, {4, 2}, {0, 0}, 0, {1, 1, 1}, {-1, 1}, {3, 3}},
    {"BoxTurnedQuarter", true, {4, 2}, {0, 0}, 90, {1, 1, 1}, {0, 0}, {2, 4}},
    {"BoxTurnedEighth", true, {2, 2}, {0, 0}, 45, {1, 1, 1}, {1 - std::sqrt(2.0f), 2 - std::sqrt(2.0f)},
     {1 + std::sqrt(2.0f), 2 + std::sqrt(2.0f)}},
    {"BoxStretchedAndOffset", true, {1, 1}, {1, 0}, 0, {3, 0.5f, 1}, {2.5f, 1.75f}, {5.5f, 2.25f}},
};

// Collects warnings and errors in log for the whole test, leaving out Info lines.
class ColliderTest : public PhysicsFixture {
protected:
    ColliderTest() {
        old_ = host::Log::SetSink([this](host::LogLevel level, std::string_view line) {
            if (level != host::LogLevel::Info) log.emplace_back(line);
        });
    }
    // The sink holds this and writes to log, so it has to be replaced before the members are
    // destroyed.
    ~ColliderTest() override { host::Log::SetSink(old_); }
    std::vector<std::string> log;
    host::Log::Sink old_;
};

// Each row gets a fresh entity, and a tolerance is used because turned shapes go through sines and
// cosines.
TEST_F(ColliderTest, BoundsFollowPositionRotationScaleAndOffset) {
    for (const BoundsCase& bc : kBoundsCases) {
        SCOPED_TRACE(bc.name);
        Entity& e = Make("e", {1, 2}, 0);
        e.localRotation = bc.degrees;
        e.localScale = bc.scale;
        Collider* c;
        if (bc.box) {
            auto& box = e.Add<BoxCollider2D>();
            box.size = bc.size;
            c = &box;
        } else {
            auto& circle = e.Add<CircleCollider2D>();
            circle.radius = bc.size.x;
            c = &circle;
        }
        c->offset = bc.offset;
        // No step has run since the fields were set, so Bounds must work from the current
        // transform and shape, not from what the last step saw.
        const host::Bounds2D b = c->Bounds();
        EXPECT_NEAR(b.min.x, bc.min.x, 1e-5f);
        EXPECT_NEAR(b.min.y, bc.min.y, 1e-5f);
        EXPECT_NEAR(b.max.x, bc.max.x, 1e-5f);
        EXPECT_NEAR(b.max.y, bc.max.y, 1e-5f);
        scene().Destroy(e);
        Step();
    }
}

// The tile keeps its world position when parented, so with a width of 20 its right edge is at
// exactly 10. Moving the parent from 5 to 7 carries the edge to 12 at once, without a step.
TEST_F(ColliderTest, BoundsAreExactForAnUnturnedTileAndFollowAParent) {
    Entity& parent = Make("area", {5, 0}, 0);
    Entity& tile = Make("tile", {0, 0}, 0);
    tile.SetParent(&parent, true);
    tile.Add<BoxCollider2D>().size = {20, 10};
    EXPECT_EQ(tile.Get<Collider>()->Bounds().max.x, 10.0f);
    EXPECT_EQ(tile.Get<Collider>()->Bounds().center(), (Vec2{0, 0}));
    parent.localPosition.x = 7;
    EXPECT_EQ(tile.Get<Collider>()->Bounds().max.x, 12.0f);
    EXPECT_THAT(log, IsEmpty());
}

// Negative or NaN input earns one warning, while a shape with no area is accepted silently;
// neither may touch anything. Both paths are tried, since each handles shapes itself.
TEST_F(ColliderTest, FaultyShapesTouchNothingAndAreReportedOnce) {
    struct Fault {
        const char* name;
        std::function<void(Entity&)> make;
        bool reported;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Fault faults[] = {
        {"NegativeRadius", [](Entity& e) { e.Add<CircleCollider2D>().radius = -1; }, true},
        {"NegativeBox", [](Entity& e) { e.Add<BoxCollider2D>().size = {-1, 1}; }, true},
        {"NanOffset", [nan](Entity& e) { e.Add<CircleCollider2D>().offset = {nan, 0}; }, true},
        {"NanPosition", [nan](Entity& e) { e.localPosition.x = nan; e.Add<BoxCollider2D>(); }, true},
        {"FlatBox", [](Entity& e) { e.Add<BoxCollider2D>().size = {0, 1}; }, false},
        {"ZeroScale", [](Entity& e) { e.localScale = {0, 0, 1}; e.Add<BoxCollider2D>(); }, false},
    };
    for (Path path : {Path::Box2D, Path::BulletFlag}) {
        for (const Fault& f : faults) {
            SCOPED_TRACE(f.name);
            Entity& faulty = Make("faulty", {0, 0}, kMoverLayer);
            faulty.Add<TriggerLog>(&journal);
            f.make(faulty);
            faulty.Get<Collider>()->bullet = (path == Path::BulletFlag);
            // The target lies right on the faulty collider, so a shape taken by mistake as a
            // usable one would be likely to begin a contact.
            Target("B", {0, 0});
            // Several steps show that the warning is not repeated for each of them.
            Step(3);
            EXPECT_THAT(journal.Take(), IsEmpty());
            EXPECT_EQ(log.size(), f.reported ? 1u : 0u);
            if (!log.empty()) { EXPECT_THAT(log[0], HasSubstr("\"faulty\"")); }
            log.clear();
            host::Log::Flush();  // the next case's line is said anew, not counted as a repeat of this one
            for (Entity* e : scene().Roots()) scene().Destroy(*e);
            Step();
        }
    }
}

// At distance 1, two radii of 0.1 do not meet; radius 1 reaches 1.1 and begins the contact; offset
// -5 puts the centres 6 apart and ends it. The contact is over before the entities go, so the next
// path starts with an empty journal.
TEST_F(ColliderTest, ShapeChangesApplyAtTheNextStep) {
    for (Path path : {Path::Box2D, Path::BulletFlag}) {
        SCOPED_TRACE(path);
        Entity& a = Mover(path, "A", {0, 0}, 0.1f);
        Target("B", {1, 0}, 0.1f);
        Step();
        EXPECT_THAT(journal.Take(), IsEmpty());
        a.Get<CircleCollider2D>()->radius = 1;
        Step();
        EXPECT_THAT(journal.Take(), testing::ElementsAre("A begin B", "B begin A"));
        a.Get<CircleCollider2D>()->offset = {-5, 0};
        Step();
        EXPECT_THAT(journal.Take(), testing::ElementsAre("A end B", "B end A"));
        for (Entity* e : scene().Roots()) scene().Destroy(*e);
        Step();
    }
}

// Gathers wrong settings in one scene and expects one warning for each, in the order they were
// made. An entity's bad layer falls back to layer 0, but bad layers passed to the world are
// refused.
TEST_F(ColliderTest, OddSettingsAreReportedAndHandledSafely) {
    Entity& e = Make("odd", {0, 0}, 40);
    e.Add<TriggerLog>(&journal);
    e.Add<CircleCollider2D>().isTrigger = false;  // reported once it is switched on again
    e.Get<Collider>()->SetEnabled(false);
    e.Get<Collider>()->SetEnabled(true);
    e.Add<host::Rigidbody2D>();
    e.Add<host::Rigidbody2D>();
    Entity& zero = Target("zero", {0.5f, 0});
    zero.layer = 0;
    world().SetLayerCollision(0, 32, false);
    world().SetLayerCollision(-1, 0, false);
    world().SetBulletLayer(99, true);
    Step();
    // Layer 40 is taken as layer 0, and the non-trigger acts as a trigger.
    EXPECT_THAT(journal.Take(), testing::ElementsAre("odd begin zero", "zero begin odd"));
    // Shows that 32 and -1 were not turned into layer 0: either call would then have switched off
    // 0/0, and the contact above would not have begun.
    EXPECT_TRUE(world().LayersCollide(0, 0));
    EXPECT_FALSE(world().LayersCollide(0, 32));
    EXPECT_FALSE(world().IsBulletLayer(99));
    // ASSERT, because the lines below index into log.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_THAT(log[0], HasSubstr("layer 40"));
    EXPECT_THAT(log[1], HasSubstr("not a trigger"));
    EXPECT_THAT(log[2], HasSubstr("second Rigidbody2D"));
    EXPECT_THAT(log[3], HasSubstr("0/32"));
    EXPECT_THAT(log[4], HasSubstr("-1/0"));
    EXPECT_THAT(log[5], HasSubstr("bullet layer 99"));
}

// Unloads a scene while ordinary and bullet colliders overlap and a body is moving, so contacts
// are still open when the world goes.
TEST_F(ColliderTest, CollidersOutliveTheirWorldSafely) {
    Entity& a = Mover(Path::Box2D, "A", {0, 0});
    Mover(Path::BulletFlag, "B", {0, 0.5f});
    Target("C", {0.5f, 0});
    a.Add<host::Rigidbody2D>().velocity = {1, 0};
    Step();
    journal.Take();
    engine.LoadScene("Test");  // the old scene goes, with its entities and then its world
    Step();
    // FindSystem looks without creating, unlike the fixture's world(), so null means that the new
    // scene has no physics world yet.
    EXPECT_EQ(scene().FindSystem<host::PhysicsWorld>(), nullptr);
}

}  // namespace
}  // namespace physics_test
