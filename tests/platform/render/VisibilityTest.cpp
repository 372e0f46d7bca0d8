/*
 * Checks when entities are told that they became visible or invisible. A Watcher on each entity
 * writes the notices to a log shared by the test; the test moves, switches or deactivates things,
 * runs frames and compares the log in order. Notices come while a frame runs, so a change shows up
 * only after the next Frames() call. They concern the entity as a whole, across its renderers and
 * the cameras.
 */
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/RenderFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::Entity;
using host::SpriteRenderer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records both hooks under the entity's name. The log belongs to the test, so entries from several
// entities keep the order in which they were told.
struct Watcher : host::Component {
    explicit Watcher(std::vector<std::string>* log) : log(log) {}
    std::vector<std::string>* log;
    // Makes the entity deactivate itself from inside the hook, while the notices of that frame are
    // still being given.
    bool deactivateWhenHidden = false;
    void OnBecameVisible() override { log->push_back(entity().name + ":visible"); }
    void OnBecameInvisible() override {
        log->push_back(entity().name + ":invisible");
        if (deactivateWhenHidden) entity().SetActive(false);
    }
};

// Overrides neither hook: must never be walked for them.
struct Bystander : host::Component {};

class VisibilityTest : public testing_support::RenderFixture {
protected:
    // A 1x1 ship; the camera at the origin sees x in [-8.9, 8.9], y in [-5, 5].
    Entity& Ship(const std::string& name, host::Vec3 at) {
        // The Watcher gets the address of `log`, so a test may clear the log but must not expect a
        // separate one per ship.
        Entity& e = scene().CreateEntity(name);
        e.localPosition = at;
        e.Add<SpriteRenderer>().SetSprite("enemy_fighter");
        e.Add<Watcher>(&log);
        return e;
    }
    std::vector<std::string> log;
};

TEST_F(VisibilityTest, EnteringAndLeavingTheViewNotifyOnceEach) {
    MainCamera();
    Entity& ship = Ship("ship", {12, 0, 0});
    Frames(2);
    EXPECT_THAT(log, IsEmpty());
    ship.localPosition.x = 9.3f;  // its left edge at 8.8 is inside
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible"));
    EXPECT_TRUE(ship.Get<SpriteRenderer>()->isVisible());
    ship.localPosition.x = 0;
    Frames(3);
    // The ship is one unit high, so at y -5.6 its top edge is at -5.1, just below the view.
    ship.localPosition = {0, -5.6f, 0};
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible", "ship:invisible"));
}

TEST_F(VisibilityTest, AnEntityStaysVisibleWhileAnyCameraSeesIt) {
    MainCamera();
    Entity& side = scene().CreateEntity("Side camera");
    side.localPosition = {20, 0, -10};
    side.Add<host::Camera>();
    Entity& ship = Ship("ship", {0, 0, 0});
    Frames(1);
    // The ship changes from one camera's view to the other's between two frames. No notice may
    // come from that; the single invisible one follows when the side camera goes off.
    ship.localPosition.x = 20;  // out of the main view, inside the side one
    Frames(1);
    side.SetActive(false);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible", "ship:invisible"));
}

TEST_F(VisibilityTest, OnlyActiveComponentsThatOverrideTheHooksAreCalled) {
    MainCamera();
    Entity& ship = Ship("ship", {0, 0, 0});
    ship.Add<Bystander>();
    auto& quiet = ship.Add<Watcher>(&log);
    quiet.SetEnabled(false);
    // The mask shows which hooks a component overrides. Bystander has neither bit set, and the
    // disabled second Watcher must stay silent too, which leaves one entry.
    EXPECT_EQ(ship.Get<Bystander>()->hookMask() & (host::kHookBecameVisible | host::kHookBecameInvisible), 0u);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible"));
}

// Visible and invisible notices need not come in pairs: a deactivated entity gets no invisible
// notice, yet it is told again that it is visible once it is back in view.
TEST_F(VisibilityTest, DeactivationIsSilentAndAReusedCopyIsToldAgain) {
    MainCamera();
    Entity& ship = Ship("ship", {0, 0, 0});
    Frames(1);
    ship.SetActive(false);
    Frames(2);
    EXPECT_THAT(log, ElementsAre("ship:visible"));
    ship.localPosition = {3, 0, 0};
    ship.SetActive(true);  // as a pool hands a copy out again
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible", "ship:visible"));
}

TEST_F(VisibilityTest, SwitchingOffTheLastVisibleRendererMakesTheEntityInvisible) {
    MainCamera();
    Entity& ship = Ship("ship", {0, 0, 0});
    auto& second = ship.Add<SpriteRenderer>();
    second.SetSprite("player_gun");
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible"));  // one notice for two renderers
    // Get() returns the first renderer. The entity counts as visible as long as one enabled
    // renderer is in view, so this change alone gives no notice.
    ship.Get<SpriteRenderer>()->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible"));  // the second still shows it
    second.SetEnabled(false);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible", "ship:invisible"));
    second.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("ship:visible", "ship:invisible", "ship:visible"));
}

TEST_F(VisibilityTest, AHookMayDeactivateItsEntityWhileOthersAreStillToBeTold) {
    MainCamera();
    std::vector<Entity*> ships;
    for (int i = 0; i < 3; ++i) {
        Entity& s = Ship("ship" + std::to_string(i), {static_cast<float>(i), 0, 0});
        s.Get<Watcher>()->deactivateWhenHidden = true;
        ships.push_back(&s);
    }
    Frames(1);
    log.clear();
    // All three leave the view in the same frame, and each hook removes its own renderer from the
    // world. The others must still be told, and the next frame must not tell anyone twice.
    for (Entity* s : ships) s->localPosition.y = 20;
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
    for (Entity* s : ships) EXPECT_FALSE(s->activeInHierarchy());
    EXPECT_TRUE(scene().System<host::RenderWorld>().renderers().empty());
    Frames(1);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(VisibilityTest, WithoutACameraNothingIsVisible) {
    Ship("ship", {0, 0, 0});
    Frames(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(VisibilityTest, AParticleSystemIsVisibleOnlyWhileItHasParticlesInView) {
    MainCamera();
    Entity& fx = scene().CreateEntity("fx");
    auto& ps = fx.Add<host::ParticleSystem>();
    fx.Add<Watcher>(&log);
    // The system was added to a running scene with its default settings, so it is stopped before
    // its rate is set to 0. From then on Emit() is the only source of particles.
    ps.Stop();
    ps.rateOverTime = 0;
    ps.startSpeed = {0, 0};
    ps.startLifetime = {0.1f, 0.1f};
    Frames(1);
    EXPECT_THAT(log, IsEmpty());
    ps.Emit(1);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("fx:visible"));
    // The single particle lives 0.1 s and does not move, so the invisible notice comes from its
    // death, not from leaving the view.
    RunFor(0.2);
    EXPECT_THAT(log, ElementsAre("fx:visible", "fx:invisible"));
}

// A back end that discards its frames (headless runs) gets no draw calls, and visibility runs
// exactly as with drawing: the same notices in the same frames.
class VisibilityWithoutDrawingTest : public VisibilityTest, public testing::WithParamInterface<bool> {};

TEST_P(VisibilityWithoutDrawingTest, NoticesAreTheSameWhetherFramesAreDrawnOrNot) {
    backend.discardFrames = GetParam();
    MainCamera();
    Entity& a = Ship("a", {12, 0, 0});
    Entity& b = Ship("b", {0, 0, 0});
    Entity& c = Ship("c", {0, 3, 0});
    c.Get<SpriteRenderer>()->SetSprite("");  // shows nothing until it gets a sprite
    std::vector<std::size_t> sprites;
    // The bar closes each frame's entries, so the log also shows in which frame a notice came. The
    // number of draw calls is that of the last frame alone.
    auto frame = [&] {
        Frames(1);
        log.push_back("|");
        sprites.push_back(backend.calls().size());
    };
    frame();
    a.localPosition.x = 9.3f;
    frame();
    b.localPosition.y = -5.6f;
    c.Get<SpriteRenderer>()->SetSprite("enemy_fighter");
    frame();
    a.Get<SpriteRenderer>()->SetEnabled(false);
    frame();
    // Drawn ships per frame: b; a and b; a and c; c. That gives the counts 1, 2, 2 and 1 below,
    // while a back end that discards frames still sees each frame begin and end.
    EXPECT_THAT(log, ElementsAre("b:visible", "|", "a:visible", "|", "b:invisible", "c:visible", "|", "a:invisible", "|"));
    EXPECT_EQ(backend.framesBegun(), 4);
    EXPECT_EQ(backend.framesEnded(), 4);
    if (GetParam())
        EXPECT_THAT(sprites, ElementsAre(0u, 0u, 0u, 0u));
    else
        EXPECT_THAT(sprites, ElementsAre(1u, 2u, 2u, 1u));
}

// Runs the test once with drawing and once without, and names the two runs after the mode so that
// a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Drawing, VisibilityWithoutDrawingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Discarded" : "Drawn"; });

}  // namespace
