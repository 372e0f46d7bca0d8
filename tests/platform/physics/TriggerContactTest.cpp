// The trigger semantics, the same table of cases on every collision path: Box2D for ordinary
// colliders, and the bullet path with bullets marked by flag or by layer.
#include "PhysicsFixture.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

using host::Collider;
using host::Entity;
using host::Scene;
using testing::ElementsAre;
using testing::IsEmpty;

namespace physics_test {
namespace {

// Runs the whole table once for each Path. Only the movers change path; the expected lines are the
// same for all three, so a difference between Box2D and the bullet path shows up as a failure.
class TriggerContactTest : public PhysicsFixture, public testing::WithParamInterface<Path> {};

TEST_P(TriggerContactTest, BeginThenStayEveryStepThenEndOnBothEntities) {
    Entity& a = Mover(GetParam(), "A", {-3, 0});
    Target("B", {0, 0});
    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());

    // Both radii are 0.5, so the circles touch below a distance of 1: 0.9 begins the contact, and
    // 1.1 further down ends it.
    MoveTo(a, {-0.9f, 0});  // moved by its transform: the collider follows before the next step
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));
    Step(2);
    EXPECT_THAT(journal.Take(), ElementsAre("A stay B", "B stay A", "A stay B", "B stay A"));
    EXPECT_TRUE(world().Touching(*a.Get<Collider>(), *scene().FindRoot("B")->Get<Collider>()));

    MoveTo(a, {-1.1f, 0});
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A end B", "B end A"));
    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_EQ(world().ContactCount(), 0u);
}

TEST_P(TriggerContactTest, EveryStepOfAFrameDeliversItsOwnContacts) {
    Mover(GetParam(), "A", {0, 0});
    Target("B", {0.5f, 0});
    // One frame of 0.06 s holds three steps of 0.02. The begin comes from the first and the stays
    // from the other two; contacts delivered once a frame would give only the begin.
    Frames(1, 3 * kStep);  // three physics steps in one frame
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A", "A stay B", "B stay A", "A stay B", "B stay A"));
}

TEST_P(TriggerContactTest, BeginsThenStaysThenEndsInRegistrationOrder) {
    // Registered first, so T hears before the mover in each pair.
    Entity& t = Target("T", {0, 0}, 1);
    Entity& leaving = Mover(GetParam(), "M1", {0.5f, 0}, 0.2f);
    Entity& coming = Mover(GetParam(), "M2", {5, 0}, 0.2f);
    Mover(GetParam(), "M3", {-0.5f, 0}, 0.2f);
    Step();
    journal.Take();
    MoveTo(leaving, {5, 5});
    MoveTo(coming, {0, 0.5f});
    // The delivery is grouped by kind before registration counts: M1 was registered first of the
    // movers, but its end comes after the begin of M2 and the stay of M3.
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("T begin M2", "M2 begin T", "T stay M3", "M3 stay T", "T end M1", "M1 end T"));
    (void)t;
}

TEST_P(TriggerContactTest, OnlyActiveEnabledOverridersHearContacts) {
    Entity& a = Mover(GetParam(), "A", {0, 0});
    Target("B", {0.5f, 0});
    Journal silent;
    // A second listener on the same entity, with a journal of its own: while disabled it must hear
    // nothing, although the enabled one beside it hears all.
    a.Add<TriggerLog>(&silent).SetEnabled(false);
    struct FrameOnly : host::Component {
        void OnFrame() override {}
    };
    // FrameOnly overrides no trigger hook, so the begin bit is missing from its mask.
    EXPECT_EQ(a.Add<FrameOnly>().hookMask() & host::kHookTriggerBegin, 0u);
    Step(2);
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A", "A stay B", "B stay A"));
    EXPECT_THAT(silent.lines, IsEmpty());
}

// ---- switching off, from outside the contact hooks ----

struct SwitchCase {
    const char* name;
    std::function<void(Scene&, Entity& a, Entity& b)> act;
    std::vector<std::string> atOnce;     // delivered inside the call
    std::vector<std::string> nextFrame;  // delivered by the next frame
    // Empty where the entity was destroyed, since nothing is left to switch on.
    std::function<void(Entity& a, Entity& b)> undo;  // switches back on; begins in the next step
    // After switching back on: the collider switched on last hears second.
    std::vector<std::string> again;
};

std::vector<SwitchCase> SwitchCases() {
    using V = std::vector<std::string>;
    // Switching on again puts the collider behind the one that stayed on. A therefore hears second
    // after the mover was off, and B after the target was off.
    const V moverLast{"B begin A", "A begin B"}, targetLast{"A begin B", "B begin A"};
    // A disabled collider leaves both entities active, so both hear the end. A deactivated entity
    // no longer hears anything, so only the other one does. Destroy waits for the next frame: the
    // contact still gives its stays there, and then the end goes to the survivor alone.
    return {
        {"DisableMoverCollider", [](Scene&, Entity& a, Entity&) { a.Get<Collider>()->SetEnabled(false); },
         V{"A end B", "B end A"}, V{}, [](Entity& a, Entity&) { a.Get<Collider>()->SetEnabled(true); }, moverLast},
        {"DisableTargetCollider", [](Scene&, Entity&, Entity& b) { b.Get<Collider>()->SetEnabled(false); },
         V{"A end B", "B end A"}, V{}, [](Entity&, Entity& b) { b.Get<Collider>()->SetEnabled(true); }, targetLast},
        {"DeactivateMover", [](Scene&, Entity& a, Entity&) { a.SetActive(false); }, V{"B end A"}, V{},
         [](Entity& a, Entity&) { a.SetActive(true); }, moverLast},
        {"DeactivateTarget", [](Scene&, Entity&, Entity& b) { b.SetActive(false); }, V{"A end B"}, V{},
         [](Entity&, Entity& b) { b.SetActive(true); }, targetLast},
        {"DeactivateMoverParent", [](Scene&, Entity& a, Entity&) { a.parent()->SetActive(false); }, V{"B end A"}, V{},
         [](Entity& a, Entity&) { a.parent()->SetActive(true); }, moverLast},
        {"DestroyMover", [](Scene& s, Entity& a, Entity&) { s.Destroy(a); }, V{}, V{"A stay B", "B stay A", "B end A"},
         nullptr, V{}},
        {"DestroyTarget", [](Scene& s, Entity&, Entity& b) { s.Destroy(b); }, V{}, V{"A stay B", "B stay A", "A end B"},
         nullptr, V{}},
    };
}

TEST_P(TriggerContactTest, SwitchingOffEndsContactsAndSwitchingOnBeginsAgain) {
    for (const SwitchCase& sc : SwitchCases()) {
        SCOPED_TRACE(sc.name);
        Entity& holder = scene().CreateEntity("holder");
        Entity& a = Mover(GetParam(), "A", {0, 0});
        // Gives DeactivateMoverParent a parent to switch off, and lets one Destroy at the end take
        // A along.
        a.SetParent(&holder);
        Entity& b = Target("B", {0.5f, 0});
        const host::EntityRef bRef = b.ref();  // b may be gone by the end of the case
        Step();
        EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));

        sc.act(scene(), a, b);
        EXPECT_EQ(journal.Take(), sc.atOnce);
        Step();
        EXPECT_EQ(journal.Take(), sc.nextFrame);
        Step();
        EXPECT_THAT(journal.Take(), IsEmpty()) << "no contact while switched off";
        if (sc.undo) {
            sc.undo(a, b);
            Step();
            EXPECT_EQ(journal.Take(), sc.again);
        }
        scene().Destroy(holder);
        // In DestroyTarget B is already gone and `b` dangles, so the reference decides whether
        // there is anything left to destroy.
        if (Entity* live = bRef.Get()) scene().Destroy(*live);
        Step();
        journal.Take();
        EXPECT_EQ(world().ContactCount(), 0u);
    }
}

// ---- switching off from inside the contact hooks ----

TEST_P(TriggerContactTest, HookThatDestroysTheOtherEntity) {
    Entity& a = Mover(GetParam(), "A", {0, 0});
    Entity& b = Target("B", {0.5f, 0});
    a.Get<TriggerLog>()->onBegin = [this](Collider& other) { scene().Destroy(other.entity()); };
    Step();
    // B lives until the frame's destroy phase: it hears its begin, then A hears the end there.
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A", "A end B"));
    EXPECT_EQ(scene().FindRoot("B"), nullptr);
    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
    (void)b;
}

TEST_P(TriggerContactTest, HookThatDeactivatesTheOtherEntity) {
    Entity& a = Mover(GetParam(), "A", {0, 0});
    Entity& b = Target("B", {0.5f, 0});
    // B is inactive before its own begin is due, so it hears neither begin nor end. Destroying it
    // instead, as above, leaves it active long enough to hear the begin.
    a.Get<TriggerLog>()->onBegin = [](Collider& other) { other.entity().SetActive(false); };
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "A end B"));
    EXPECT_FALSE(b.activeInHierarchy());
}

TEST_P(TriggerContactTest, HookThatSwitchesOffItsOwnCollider) {
    Entity& a = Mover(GetParam(), "A", {0, 0});
    Target("B", {0.5f, 0});
    a.Get<TriggerLog>()->onBegin = [&a](Collider&) { a.Get<Collider>()->SetEnabled(false); };
    Step();
    // The begin still reaches B, then both hear the end in the same delivery.
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A", "A end B", "B end A"));
    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_P(TriggerContactTest, ContactSwitchedOffBeforeItsBeginIsNeverHeard) {
    Entity& a = Mover(GetParam(), "A", {-0.5f, 0});
    Target("B", {0, 0});
    Entity& c = Mover(GetParam(), "C", {0.5f, 0});  // touches B, not A (apart by 0.0)
    // At 0.5 the circles of A and C would just meet, 1.0 apart with radii of 0.5 each. At 0.55
    // there is a gap of 0.05, while B at distance 0.55 is still touched.
    MoveTo(c, {0.55f, 0});
    // A with B is delivered before B with C, so C is switched off while its contact is found but
    // not yet announced. Such a contact gives no begin and no end.
    a.Get<TriggerLog>()->onBegin = [&c](Collider&) { c.SetActive(false); };
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A stay B", "B stay A"));
}

TEST_P(TriggerContactTest, HooksMaySwitchCollidersOnDuringADelivery) {
    Entity& a = Mover(GetParam(), "A", {0, 0});
    Target("B", {0.5f, 0});
    Entity* spawned = nullptr;
    a.Get<TriggerLog>()->onBegin = [&](Collider&) {
        spawned = &Target("S", {0, 0.5f});  // made and switched on inside the delivery
    };
    // S overlaps A from the moment it is made, but contacts are found before the delivery, so its
    // begin waits for the next step.
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));
    Step();
    const auto lines = journal.Take();
    // A superset, since S also overlaps B, 0.71 apart with a reach of 1. The hook runs again on
    // A's begin with S and makes another S, whose contacts wait in turn.
    EXPECT_THAT(lines, testing::IsSupersetOf({"A begin S", "S begin A", "A stay B"}));
    ASSERT_NE(spawned, nullptr);
}

// ---- layers ----

TEST_P(TriggerContactTest, LayerMatrixDecidesWhichLayersTouch) {
    world().SetLayerCollision(kMoverLayer, kTargetLayer, false);
    Mover(GetParam(), "A", {0, 0});
    Entity& b = Target("B", {0.5f, 0});
    Step();
    EXPECT_THAT(journal.Take(), IsEmpty());
    // Asked with the layers the other way round: the matrix is symmetric, and the call below that
    // allows the pair again swaps them too.
    EXPECT_FALSE(world().LayersCollide(kTargetLayer, kMoverLayer));

    world().SetLayerCollision(kTargetLayer, kMoverLayer, true);
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));

    b.layer = 3;  // moving an entity to a layer that does not meet ends its contacts
    world().SetLayerCollision(kMoverLayer, 3, false);
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A end B", "B end A"));
    b.layer = kTargetLayer;
    Step();
    EXPECT_THAT(journal.Take(), ElementsAre("A begin B", "B begin A"));
}

// ---- shapes ----

struct ShapeCase {
    const char* name;
    bool moverIsBox;
    host::Vec2 moverSize;  // box size, or (radius, _)
    float moverDegrees;
    host::Vec2 moverAt;
    bool targetIsBox;
    host::Vec2 targetSize;
    float targetDegrees;
    host::Vec3 targetScale;
    host::Vec2 targetOffset;
    bool touches;
};

// CircleInScaledCircle takes the larger scale, 0.5 * 2 + 0.1 = 1.1, which passes 1.05, while the
// unscaled circles reach only 0.6. LongBoxReachesFar runs from -20.5 to 0.5, across the target;
// turned by 90 it covers only -10.1 to -9.9 in x. BoxTouchesStretchedBox has its target's top at
// 1.75 and the mover's bottom at 1.4.
const ShapeCase kShapeCases[] = {
    // A 2x2 box turned 45 degrees reaches 1.414 along x; unturned only 1.
    {"CircleNearTurnedBoxCorner", false, {0.1f, 0}, 0, {1.3f, 0}, true, {2, 2}, 45, {1, 1, 1}, {0, 0}, true},
    {"CircleNearUnturnedBox", false, {0.1f, 0}, 0, {1.3f, 0}, true, {2, 2}, 0, {1, 1, 1}, {0, 0}, false},
    {"CircleInScaledCircle", false, {0.1f, 0}, 0, {1.05f, 0}, false, {0.5f, 0}, 0, {2, 0.5f, 1}, {0, 0}, true},
    {"CircleOutsideCircle", false, {0.1f, 0}, 0, {1.05f, 0}, false, {0.5f, 0}, 0, {1, 1, 1}, {0, 0}, false},
    {"CircleAtOffsetCircle", false, {0.1f, 0}, 0, {3, 0}, false, {0.5f, 0}, 0, {1, 1, 1}, {3, 0}, true},
    {"OffsetTurnsWithEntity", false, {0.1f, 0}, 0, {0, 3}, false, {0.5f, 0}, 90, {1, 1, 1}, {3, 0}, true},
    {"OffsetScalesWithEntity", false, {0.1f, 0}, 0, {6, 0}, false, {0.5f, 0}, 0, {2, 2, 1}, {3, 0}, true},
    {"LongBoxReachesFar", true, {21, 0.2f}, 0, {-10, 0}, false, {0.3f, 0}, 0, {1, 1, 1}, {0, 0}, true},
    {"TurnedLongBoxMisses", true, {21, 0.2f}, 90, {-10, 0}, false, {0.3f, 0}, 0, {1, 1, 1}, {0, 0}, false},
    {"BoxTouchesStretchedBox", true, {0.2f, 0.2f}, 0, {0, 1.5f}, true, {1, 1}, 0, {1, 3.5f, 1}, {0, 0}, true},
    {"BoxBesideBox", true, {0.2f, 0.2f}, 30, {0, 1.5f}, true, {1, 1}, 0, {3, 1, 1}, {0, 0}, false},
};

TEST_P(TriggerContactTest, ShapesTouchWhereTheyOverlap) {
    for (const ShapeCase& sc : kShapeCases) {
        SCOPED_TRACE(sc.name);
        Entity& t = Make("T", {0, 0}, kTargetLayer);
        t.localRotation = sc.targetDegrees;
        t.localScale = sc.targetScale;
        t.Add<TriggerLog>(&journal);
        if (sc.targetIsBox) {
            auto& box = t.Add<host::BoxCollider2D>();
            box.size = sc.targetSize;
            box.offset = sc.targetOffset;
        } else {
            auto& circle = t.Add<host::CircleCollider2D>();
            circle.radius = sc.targetSize.x;
            circle.offset = sc.targetOffset;
        }
        Entity& m = sc.moverIsBox ? BoxMover(GetParam(), "M", sc.moverAt, sc.moverSize, sc.moverDegrees)
                                  : Mover(GetParam(), "M", sc.moverAt, sc.moverSize.x);
        Step();
        EXPECT_EQ(!journal.Take().empty(), sc.touches);
        scene().Destroy(t);
        scene().Destroy(m);
        Step();
        journal.Take();
    }
}

// ---- movement ----

// Swept across a target and back at speeds from a crawl to a jump, a contact begins on the step
// the circles first overlap and ends on the step they part, however far the mover went since
// the broad phase last placed it.
TEST_P(TriggerContactTest, SweepsTouchOnExactlyTheStepsTheShapesOverlap) {
    // At 0.01 a pass takes about 800 steps and the contact lasts for many of them; at 1.5 the
    // mover stands at -1.003, then 0.497, then 1.997, so begin and end fall on neighbouring steps.
    for (const float stride : {0.01f, 0.05f, 0.12f, 0.3f, 1.5f}) {
        SCOPED_TRACE(stride);
        Entity& t = Target("T", {0, 0}, 0.5f);
        Entity& m = Mover(GetParam(), "M", {-4.003f, 0.1f}, 0.3f);
        std::vector<std::string> expected;
        bool touching = false;
        int steps = 0;
        for (float dir : {1.0f, -1.0f}) {
            // Multiplying by dir lets one condition serve both passes: the first runs from -4.003
            // up, the second from 4.003 down.
            for (float x = -4.003f * dir; x * dir < 4.0f; x += stride * dir, ++steps) {
                MoveTo(m, {x, 0.1f});
                // 0.8 is the sum of the radii, 0.5 + 0.3. With y fixed at 0.1 the circles overlap
                // while x is within about 0.794 of the target.
                const bool overlap = std::hypot(x, 0.1f) < 0.8f;
                // The expected line comes from the change since the last step: a new overlap
                // begins, a lost one ends, a kept one stays, and none adds nothing.
                if (overlap != touching) expected.push_back(overlap ? "M begin T" : "M end T");
                else if (overlap) expected.push_back("M stay T");
                touching = overlap;
                Step();
            }
        }
        std::vector<std::string> heard;
        // T hears the same contacts from its side; M's lines alone are compared.
        for (std::string& line : journal.Take())
            if (line.starts_with("M ")) heard.push_back(std::move(line));
        EXPECT_EQ(heard, expected) << "after " << steps << " steps";
        scene().Destroy(t);
        scene().Destroy(m);
        Step();
        journal.Take();
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, TriggerContactTest, testing::ValuesIn(kAllPaths),
                         [](const testing::TestParamInfo<Path>& p) {
                             std::ostringstream os;
                             os << p.param;
                             return os.str();
                         });

}  // namespace
}  // namespace physics_test
