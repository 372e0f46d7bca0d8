/*
 * Pins down how entities and their components live in a scene: when hooks run, how activity and
 * transforms pass from parent to child, and how lookups, templates, deferred destruction and scene
 * changes behave. Most tests build a small tree, advance it with Frames, and compare the result
 * with an exact expectation. Where hook order matters, recorders write to one journal shared by
 * the fixture, so the order between entities shows as well as the order within one. The tests at
 * the end cover component lookup by class, asking repeatedly and again after further adds.
 */
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using host::Component;
using host::Entity;
using testing::ElementsAre;

namespace {

// Records every hook into a shared journal as "<name>:<hook>".
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

// The id is read when a hook fires, not when the component is added, so a test can rename a
// recorder and see which name its first hook used.
struct Recorder : Component {
    Recorder(Journal* j, std::string i) : journal(j), id(std::move(i)) {}
    Journal* journal;
    std::string id;
    void Log(const char* hook) { journal->Add(id + ":" + hook); }
    void OnCreate() override { Log("create"); }
    void OnActivate() override { Log("activate"); }
    void OnFirstFrame() override { Log("first"); }
    void OnFrame() override { Log("frame"); }
    void OnDeactivate() override { Log("deactivate"); }
    void OnDestroy() override { Log("destroy"); }
};

// Overrides a single hook, so its hook mask is known exactly. It also serves as a class the entity
// does not have yet in the lookup tests.
struct FrameOnly : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

class SceneTest : public testing_support::EngineFixture {
protected:
    Recorder& Rec(Entity& e, std::string id) {
        return e.Add<Recorder>(&journal, std::move(id));
    }
    Journal journal;
};

// On an active entity, create and activate run inside Add, before any frame. The first of the two
// frames then gives "first" and "frame", the second only "frame". The mask checks show that a hook
// a class does not override leaves its bit clear.
TEST_F(SceneTest, HooksRunInFrameOrderAndOnlyOverridersAreWalked) {
    Entity& e = scene().CreateEntity("a");
    Rec(e, "a");
    EXPECT_THAT(journal.lines, ElementsAre("a:create", "a:activate"));
    Frames(2);
    EXPECT_THAT(journal.lines, ElementsAre("a:create", "a:activate", "a:first", "a:frame", "a:frame"));
    EXPECT_EQ(e.Get<Recorder>()->hookMask() & host::kHookPhysicsStep, 0u);
    EXPECT_NE(e.Get<FrameOnly>() == nullptr, false);
    auto& f = e.Add<FrameOnly>();
    EXPECT_EQ(f.hookMask(), host::kHookFrame);
}

// Four SetActive calls journal only two lines, because hooks follow changes of the effective
// state. Switching mid off under an inactive root changes nothing for the leaf, and neither does
// switching root on while mid is off.
TEST_F(SceneTest, ActiveInSceneOnlyWhileEveryParentIsActive) {
    Entity& root = scene().CreateEntity("root");
    Entity& mid = scene().CreateEntity("mid", &root);
    Entity& leaf = scene().CreateEntity("leaf", &mid);
    Rec(leaf, "leaf");
    journal.lines.clear();

    root.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
    mid.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.activeInHierarchy());  // mid still holds it inactive
    mid.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_THAT(journal.lines, ElementsAre("leaf:deactivate", "leaf:activate"));
    Frames(1);
    EXPECT_EQ(journal.lines.back(), "leaf:frame");  // the first frame ran in between
}

// Adding to an inactive entity runs no hook at all. Create then comes once, on the first
// activation, while activate repeats on the second. The first-frame hook stays pending across the
// deactivation and runs in the first frame that finds the entity active.
TEST_F(SceneTest, CreateRunsOnFirstActivationAndFirstFrameWaitsForActivity) {
    Entity& e = scene().CreateEntity("a");
    e.SetActive(false);
    Rec(e, "a");
    Frames(1);
    EXPECT_TRUE(journal.lines.empty());
    e.SetActive(true);
    e.SetActive(false);
    Frames(1);  // deactivated before its first frame: it waits
    e.SetActive(true);
    Frames(1);
    EXPECT_THAT(journal.lines, ElementsAre("a:create", "a:activate", "a:deactivate", "a:activate", "a:first", "a:frame"));
}

TEST_F(SceneTest, DisabledComponentGetsNoFrames) {
    Entity& e = scene().CreateEntity("a");
    auto& f = e.Add<FrameOnly>();
    Frames(1);
    f.SetEnabled(false);
    Frames(3);
    f.SetEnabled(true);
    Frames(1);
    // One frame before disabling and one after enabling; the three between are not made up later.
    EXPECT_EQ(f.frames, 2);
}

// Registering only stores the builder. Instantiate runs it and holds the hooks back until it
// returns, then runs them for the root before its child. Firing them inside Add would journal
// "unset:create" instead of "ship:create".
TEST_F(SceneTest, TemplatesBuildTreesWhoseHooksStartAfterTheFieldsAreSet) {
    engine.templates().Register("Ship", [&](Entity& root) {
        root.tag = "Player";
        auto& r = Rec(root, "unset");
        r.id = "ship";  // set after Add: OnCreate must already see it
        Entity& gun = root.scene().CreateEntity("Gun", &root);
        gun.localPosition = {0.5f, 0, 0};
        Rec(gun, "gun");
    });
    EXPECT_TRUE(journal.lines.empty());
    Entity* ship = scene().Instantiate("Ship", {2, 3, 0}, 90);
    ASSERT_NE(ship, nullptr);
    EXPECT_THAT(journal.lines, ElementsAre("ship:create", "ship:activate", "gun:create", "gun:activate"));
    EXPECT_EQ(ship->templateName(), "Ship");
    Entity* gun = ship->FindChild("Gun");
    ASSERT_NE(gun, nullptr);
    // The gun's offset (0.5, 0) turned by the ship's 90 degrees is (0, 0.5); added to the ship's
    // place (2, 3) it gives (2, 3.5).
    EXPECT_NEAR(gun->position().x, 2.0f, 1e-5);
    EXPECT_NEAR(gun->position().y, 3.5f, 1e-5);
    EXPECT_EQ(scene().FindWithTag("Player"), ship);
    EXPECT_EQ(scene().Instantiate("Nope"), nullptr);

    Entity* parked = scene().Instantiate("Ship", {}, 0, nullptr, false);
    EXPECT_FALSE(parked->activeSelf());
    EXPECT_EQ(journal.lines.size(), 4u);  // nothing ran for the inactive copy
}

TEST_F(SceneTest, FindWithTagSeesActiveEntitiesOnly) {
    Entity& a = scene().CreateEntity("a");
    a.tag = "Enemy";
    Entity& b = scene().CreateEntity("b");
    b.tag = "Enemy";
    a.SetActive(false);
    // Entity a was created first and still carries the tag, so a search that ignored activity
    // would return it instead.
    EXPECT_EQ(scene().FindWithTag("Enemy"), &b);
    b.SetActive(false);
    EXPECT_EQ(scene().FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(scene().FindAllWithTag("Enemy").empty());
}

// Walks one set of tagged entities through each change that can alter a search result: a parent's
// deactivation, destruction, slot reuse and a changed tag. Until a slot may have been reused,
// results are expected in creation order; after that the order is left open.
TEST_F(SceneTest, TagSearchesFollowActivationDestructionAndReusedSlots) {
    Entity& a = scene().CreateEntity("a");
    Entity& b = scene().CreateEntity("b");
    Entity& child = scene().CreateEntity("child", &b);
    Entity& c = scene().CreateEntity("c");
    for (Entity* e : {&a, &b, &child, &c}) e->tag = "Enemy";
    b.SetActive(false);  // its child goes with it
    EXPECT_THAT(scene().FindAllWithTag("Enemy"), ElementsAre(&a, &c));
    b.SetActive(true);
    EXPECT_THAT(scene().FindAllWithTag("Enemy"), ElementsAre(&a, &b, &child, &c));
    scene().Destroy(a);  // gone from the searches at once, freed at the end of the frame
    scene().Destroy(child);
    EXPECT_EQ(scene().FindWithTag("Enemy"), &b);
    b.SetActive(false);
    b.SetActive(true);  // a destroyed child stays out, though it is active again till then
    EXPECT_THAT(scene().FindAllWithTag("Enemy"), ElementsAre(&b, &c));
    Frames(1);
    Entity& d = scene().CreateEntity("d");  // may take a freed slot
    d.tag = "Enemy";
    EXPECT_THAT(scene().FindAllWithTag("Enemy"), testing::UnorderedElementsAre(&b, &c, &d));
    c.tag = "Obstacle";  // a tag is read at the search
    EXPECT_THAT(scene().FindAllWithTag("Enemy"), testing::UnorderedElementsAre(&b, &d));
    std::vector<Entity*> enemies{&a}, obstacles{&a};  // stale contents are cleared
    scene().FindAllWithTags("Enemy", enemies, "Obstacle", obstacles);
    // The search for two tags must give the same entities in the same order as the search for one.
    EXPECT_EQ(enemies, scene().FindAllWithTag("Enemy"));
    EXPECT_THAT(obstacles, ElementsAre(&c));
}

// Destroying the parent takes the child with it, but neither goes before the frame ends. The
// victim is therefore still active right after the call, and both references read null once Frames
// returns.
TEST_F(SceneTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsTurnNull) {
    Entity& e = scene().CreateEntity("a");
    Entity& child = scene().CreateEntity("child", &e);
    Rec(child, "child");
    host::EntityRef ref = e.ref(), childRef = child.ref();
    struct Killer : Component {
        Entity* victim = nullptr;
        bool stillThere = false;
        void OnFrame() override {
            if (!victim) return;
            scene().Destroy(*victim);
            stillThere = victim->activeInHierarchy();  // alive until the frame ends
            // Cleared because the pointer dangles once the frame is over.
            victim = nullptr;
        }
    };
    auto& k = scene().CreateEntity("k").Add<Killer>();
    k.victim = &e;
    Frames(1);
    EXPECT_TRUE(k.stillThere);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.lines.back(), "child:destroy");
    // A new entity may reuse the slot; the old reference stays null.
    Entity& reuse = scene().CreateEntity("new");
    // The slot alone cannot identify an entity: if the new one took it, the old reference must
    // still tell the two apart.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(reuse.ref());
}

// Scale applies first, then rotation, then the parent's position: (1, 0) doubled is (2, 0), turned
// by 90 degrees is (0, 2), and moved by (1, 0) is (1, 2). SetPosition takes world coordinates and
// has to undo that chain to find the local position.
TEST_F(SceneTest, TransformsComposeWithRotationAndScale) {
    Entity& parent = scene().CreateEntity("p");
    parent.localPosition = {1, 0, 0};
    parent.localRotation = 90;
    parent.localScale = {2, 2, 1};
    Entity& child = scene().CreateEntity("c", &parent);
    child.localPosition = {1, 0, 0};
    EXPECT_NEAR(child.position().x, 1, 1e-5);
    EXPECT_NEAR(child.position().y, 2, 1e-5);
    EXPECT_FLOAT_EQ(child.rotation(), 90);
    child.SetPosition({5, 5, 0});
    EXPECT_NEAR(child.position().x, 5, 1e-5);
    EXPECT_NEAR(child.position().y, 5, 1e-5);
    EXPECT_NEAR(parent.right().y, 1, 1e-5);
    // Detaching keeps the world placement, so the scale of 2 that came from the parent stays with
    // the child.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.position().x, 5, 1e-5);
    EXPECT_FLOAT_EQ(child.lossyScale().x, 2);
}

// A component exposes a method under a name in its constructor. It can then be called on the
// component or through its entity, and both report whether the name was found. The two successful
// calls make the count 2.
TEST_F(SceneTest, NamedOperationsAndSendMessage) {
    struct Door : Component {
        int opened = 0;
        Door() { Expose("Open", &Door::Open); }
        void Open() { ++opened; }
    };
    Entity& e = scene().CreateEntity("door");
    auto& d = e.Add<Door>();
    EXPECT_TRUE(d.CallOperation("Open"));
    EXPECT_FALSE(d.CallOperation("Close"));
    EXPECT_TRUE(e.SendMessage("Open"));
    EXPECT_FALSE(e.SendMessage("Close"));
    EXPECT_EQ(d.opened, 2);
}

// The old scene is torn down completely before the builder runs, which is why the builder already
// sees four journal lines. Hooks of what it creates wait until it has returned, so "o:create"
// comes fifth.
TEST_F(SceneTest, SceneLoadDeactivatesEverythingAndBuildsTheNewScene) {
    int built = 0;
    engine.RegisterScene("Other", [&](host::Scene& s) {
        ++built;
        Rec(s.CreateEntity("o"), "o");
        EXPECT_EQ(journal.lines.size(), 4u);  // not live while the builder runs
    });
    Rec(scene().CreateEntity("a"), "a");
    engine.LoadScene("Other");
    EXPECT_EQ(built, 1);
    EXPECT_THAT(journal.lines, ElementsAre("a:create", "a:activate", "a:deactivate", "a:destroy", "o:create", "o:activate"));
    EXPECT_EQ(engine.scene()->name(), "Other");
    EXPECT_EQ(engine.scene()->buildIndex(), 1);
    engine.LoadScene("Missing");  // logged, nothing changes
    EXPECT_EQ(engine.scene()->name(), "Other");
}

// A load asked for from a hook must wait, since the component asking belongs to the scene that
// would be destroyed. The old scene is still current straight after the call.
TEST_F(SceneTest, SceneLoadRequestedInsideAFrameHappensAtItsEnd) {
    engine.RegisterScene("Other", [](host::Scene&) {});
    struct Loader : Component {
        bool done = false;
        void OnFrame() override {
            if (done) return;
            done = true;
            // By index this time: scenes are numbered in the order of registration, and "Other"
            // follows the fixture's own.
            engine().LoadScene(1);
            EXPECT_EQ(engine().scene()->name(), "Test");
        }
    };
    scene().CreateEntity("l").Add<Loader>();
    Frames(1);
    EXPECT_EQ(engine.scene()->name(), "Other");
}

// Focus changes are queued until the next frame and each is delivered in order. Keeping only the
// latest state would lose the false.
TEST_F(SceneTest, FocusChangesReachOverriders) {
    struct Focus : Component {
        std::vector<bool> seen;
        void OnFocusChanged(bool f) override { seen.push_back(f); }
    };
    auto& f = scene().CreateEntity("f").Add<Focus>();
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_TRUE(f.seen.empty());
    Frames(1);
    EXPECT_THAT(f.seen, ElementsAre(false, true));
}

TEST_F(SceneTest, FixedPhysicsStepsFollowScaledTime) {
    struct Phys : Component {
        int steps = 0;
        float dt = 0;
        // During a physics step the clock's delta is the fixed step of 0.02, not the length of the
        // frame.
        void OnPhysicsStep() override {
            ++steps;
            dt = clock().deltaTime;
        }
    };
    auto& p = scene().CreateEntity("p").Add<Phys>();
    Frames(60);  // one second
    // One second divided by 0.02 makes 50 steps, although only 60 frames ran.
    EXPECT_EQ(p.steps, 50);
    EXPECT_FLOAT_EQ(p.dt, 0.02f);
    engine.clock().timeScale = 0;
    Frames(30);
    EXPECT_EQ(p.steps, 50);
    engine.clock().timeScale = 1;
    Frames(1, 5.0f);  // a stall is clamped: at most a third of a second of steps
    // A third of a second holds 16 whole steps of 0.02 (0.32), so 50 becomes 66; the unclamped
    // five seconds would have added 250.
    EXPECT_EQ(p.steps, 66);
    EXPECT_FLOAT_EQ(engine.clock().unscaledDeltaTime, engine.clock().maximumDeltaTime);
}

}  // namespace

namespace {

struct Shape : Component {
    virtual int sides() const = 0;
};
struct Square : Shape {
    int sides() const override { return 4; }
};
struct Triangle : Shape {
    int sides() const override { return 3; }
};
// Component is not the first base: a found component must still be the right address.
struct Tagged {
    // Read back through the pointer Get returns: a pointer not adjusted for the second base would
    // not reach this 7.
    int mark = 7;
    virtual ~Tagged() = default;
};
struct Marked : Tagged, Component {};

}  // namespace

// Asking for a base class gives the first match in the order of adding, so Shape finds the
// triangle and not the square. A remembered answer, including a remembered "none", must not
// survive a later Add.
TEST_F(SceneTest, GetFindsTheFirstComponentOfAClassOrItsSubclassesAndSeesLaterAdds) {
    Entity& e = scene().CreateEntity("shapes");
    EXPECT_EQ(e.Get<Shape>(), nullptr);  // asked before there is one: the answer must not stick
    EXPECT_EQ(e.Get<Marked>(), nullptr);
    auto& triangle = e.Add<Triangle>();
    auto& square = e.Add<Square>();
    auto& marked = e.Add<Marked>();
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first found
        EXPECT_EQ(e.Get<Shape>(), &triangle);
        EXPECT_EQ(e.Get<Square>(), &square);
        EXPECT_EQ(e.Get<Triangle>(), &triangle);
        EXPECT_EQ(e.Get<Marked>(), &marked);
        EXPECT_EQ(e.Get<Marked>()->mark, 7);
        EXPECT_EQ(e.Get<FrameOnly>(), nullptr);
    }
    auto& frames = e.Add<FrameOnly>();
    EXPECT_EQ(e.Get<FrameOnly>(), &frames);
    EXPECT_EQ(e.Get<Shape>()->sides(), 3);
}

namespace {
// Each N makes a separate class, a cheap way to get many component types for one entity.
template <int N>
struct Numbered : Component {};

/// What Get answers for each Numbered class, in the order of N.
template <int... N>
std::vector<const Component*> Found(const Entity& e, std::integer_sequence<int, N...>) {
    // The braces expand in the order of N, so the result can be compared directly with the
    // entity's component list.
    return {e.Get<Numbered<N>>()...};
}
}  // namespace

// Sixteen classes are looked up twice, and each answer must match the component at the same place
// in the entity's own list. An answer pushed out or mixed up with another class's would break the
// comparison.
TEST_F(SceneTest, GetAnswersRightForMoreClassesThanAnEntityKeepsInItself) {
    Entity& e = scene().CreateEntity("many");
    constexpr auto kClasses = std::make_integer_sequence<int, 16>{};
    // The comma fold adds the classes from 0 to 15 in that order, which the comparison with
    // components() relies on.
    [&]<int... N>(std::integer_sequence<int, N...>) { (e.Add<Numbered<N>>(), ...); }(kClasses);
    std::vector<const Component*> each;
    for (const auto& c : e.components()) each.push_back(c.get());
    EXPECT_EQ(Found(e, kClasses), each);
    EXPECT_EQ(Found(e, kClasses), each);  // now from what was kept
    EXPECT_EQ(e.Get<FrameOnly>(), nullptr);
    auto& frames = e.Add<FrameOnly>();  // a later add is seen by every class asked again
    EXPECT_EQ(e.Get<FrameOnly>(), &frames);
    EXPECT_EQ(Found(e, kClasses), each);
}
