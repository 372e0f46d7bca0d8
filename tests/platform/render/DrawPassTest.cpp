/*
 * Checks what the draw pass sends to the screen: which renderers are drawn, in what order, and
 * where in pixels. Each test builds entities in the fixture's scene, runs one or more frames and
 * then reads the draw calls the null back end kept. The order tests look only at sprite names,
 * while the placement tests read the fields of a single call. The calls are those of the latest
 * frame, so a change to a renderer or its entity shows up once another frame has run.
 */
#include "platform/anim/Animator.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Rectangle.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/RenderFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::Entity;
using host::NullRenderBackend;
using host::SpriteRenderer;
using testing::ElementsAre;

namespace {

class DrawPassTest : public testing_support::RenderFixture {
protected:
    // The name serves as both entity and sprite name, so a test can tell the draw calls apart. The
    // reference returned lets it change the renderer or its entity between frames.
    SpriteRenderer& Sprite(const std::string& name, const char* layer, int order, host::Vec3 at = {}) {
        Entity& e = scene().CreateEntity(name);
        e.localPosition = at;
        auto& s = e.Add<SpriteRenderer>();
        s.SetSprite(name);
        s.SetSortingLayer(layer);
        s.sortingOrder = order;
        return s;
    }
    /// The sprites drawn in the last frame, by name, back to front.
    std::vector<std::string> DrawnSprites() const {
        std::vector<std::string> out;
        for (const auto& c : backend.calls())
            if (c.kind == NullRenderBackend::Kind::Sprite) out.emplace_back(c.sprite.name());
        return out;
    }
};

// Creation order differs from the expected order, so only the keys can produce it. The layer
// outweighs the rest: background with order 100 stays below ship_low with order 1, and ammo with
// -5 still ends on top. Among the three ships of order 2, ship_far at z 5 is further away and goes
// first; the other two share every key and keep the order in which they became active.
TEST_F(DrawPassTest, LaterLayersDrawOverEarlierOnesThenOrderThenDepthThenActivation) {
    MainCamera();
    Sprite("ammo", "AMMO", -5);
    Sprite("ship_high", "SHIPS", 3);
    Sprite("ship_low", "SHIPS", 1);
    Sprite("ship_tie_first", "SHIPS", 2);
    Sprite("ship_tie_second", "SHIPS", 2);
    Sprite("ship_far", "SHIPS", 2, {0, 0, 5});
    Sprite("background", "BACKGROUND", 100);
    Sprite("default", "DEFAULT", 0);
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("default", "background", "ship_low", "ship_far", "ship_tie_first",
                                            "ship_tie_second", "ship_high", "ammo"));
    EXPECT_EQ(backend.framesBegun(), backend.framesEnded());
}

// Each sort starts from the last frame's order: renderers that come, go, leave the view and
// change their keys between frames must still be drawn in the order of their keys.
TEST_F(DrawPassTest, TheOrderFollowsTheKeysAsSpritesComeGoAndChangeFromFrameToFrame) {
    MainCamera();
    auto& a = Sprite("a", "SHIPS", 1);
    auto& b = Sprite("b", "SHIPS", 1);
    auto& c = Sprite("c", "SHIPS", 2);
    Sprite("d", "SHIPS", 0);
    auto& e = Sprite("e", "SHIPS", 1, {0, 0, 5});
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("d", "e", "a", "b", "c"));
    a.entity().SetActive(false);
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("d", "e", "b", "c"));
    a.entity().SetActive(true);  // a new activation: after b now
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("d", "e", "b", "a", "c"));
    c.sortingOrder = -1;
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("c", "d", "e", "b", "a"));
    e.entity().localPosition = {};  // no longer further away: by activation among its order
    Sprite("f", "SHIPS", 0);
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("c", "d", "f", "b", "e", "a"));
    // An x of 1000 is far outside the view, so b is not drawn; the others must keep their relative
    // order.
    b.entity().localPosition = {1000, 0, 0};
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("c", "d", "f", "e", "a"));
    b.entity().localPosition = {};  // back in view, in its old place
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("c", "d", "f", "b", "e", "a"));
}

TEST_F(DrawPassTest, AFrameThatTurnsTheWholeOrderAroundIsDrawnInItsNewOrder) {
    MainCamera();
    constexpr int kCount = 300;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < kCount; ++i) sprites.push_back(&Sprite(std::to_string(i), "SHIPS", i));
    Frames(1);
    // The keys 0 to 299 become 0 to -299, an exact reversal: sprite 299 now has the lowest key and
    // is expected first, at drawn[0], while sprite 0 comes last. Starting from the previous order,
    // the sort finds no pair already in place.
    for (int i = 0; i < kCount; ++i) sprites[static_cast<std::size_t>(i)]->sortingOrder = -i;
    Frames(1);
    const std::vector<std::string> drawn = DrawnSprites();
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(i)], std::to_string(kCount - 1 - i));
}

TEST_F(DrawPassTest, LayerNamesIgnoreCaseAndAnUnknownOneFallsBackToDefaultWithAWarning) {
    std::vector<std::string> warnings;
    // The sink writes into the local vector by reference, so the old sink must be put back before
    // the test ends. No frame is run: the layer name is looked up as soon as Sprite() sets it.
    auto old = host::Log::SetSink([&](host::LogLevel level, std::string_view line) {
        if (level == host::LogLevel::Warning) warnings.emplace_back(line);
    });
    auto& ships = Sprite("a", "Ships", 0);
    auto& bad = Sprite("b", "Foreground", 0);
    host::Log::SetSink(old);
    EXPECT_EQ(ships.sortingLayerName(), "SHIPS");
    EXPECT_EQ(bad.sortingLayer(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Foreground"), std::string::npos);
    EXPECT_NE(warnings[0].find("\"b\""), std::string::npos);
}

TEST_F(DrawPassTest, ASpriteIsPlacedScaledFlippedTurnedAndColouredThroughTheMainCamera) {
    MainCamera({0, 0, -10}, 5);  // 720 px for 10 units: 72 px per unit, centre (640, 360)
    // At 72 pixels per unit, position (1, 2) lands 72 pixels right of and 144 above the centre,
    // with y counted upwards: (712, 504). The size of 2 x 1 units becomes 144 x 72 pixels and
    // stays positive; the negative x scale arrives separately as flipX.
    auto& s = Sprite("ship", "SHIPS", 0, {1, 2, 0});
    s.size = {2, 1};
    s.color = {1, 1, 1, 0.5f};
    s.overlayColor = {1, 1, 1, 0.5f};
    s.entity().localScale = {-1, 1, 1};
    s.entity().localRotation = 30;
    Frames(1);
    ASSERT_EQ(backend.calls().size(), 1u);
    const auto& c = backend.calls()[0];
    EXPECT_NEAR(c.center.x, 640 + 72, 1e-3f);
    EXPECT_NEAR(c.center.y, 360 + 144, 1e-3f);
    EXPECT_NEAR(c.size.x, 144, 1e-3f);
    EXPECT_NEAR(c.size.y, 72, 1e-3f);
    EXPECT_TRUE(c.flipX);
    EXPECT_FALSE(c.flipY);
    EXPECT_FLOAT_EQ(c.rotation, 30);
    EXPECT_EQ(c.color, (host::Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(c.overlay, (host::Color{1, 1, 1, 0.5f}));
}

TEST_F(DrawPassTest, APivotOffTheCentreMovesTheQuadAndItsBounds) {
    MainCamera();
    auto& beam = Sprite("beam", "AMMO", 0, {0, 0, 0});
    beam.pivot = {0, 0.5f};  // grows to the right of its position
    beam.size = {4, 0.5f};
    beam.entity().localRotation = 90;  // now grows upwards
    // With the pivot on the left edge, the 4 x 0.5 beam turned by 90 degrees reaches from y 0 to y
    // 4 and a quarter of a unit to each side of x 0. The quad's centre therefore lies 2 units
    // above the position, 144 pixels above the screen's middle.
    const host::Rect b = beam.Bounds();
    EXPECT_NEAR(b.min.x, -0.25f, 1e-4f);
    EXPECT_NEAR(b.max.x, 0.25f, 1e-4f);
    EXPECT_NEAR(b.min.y, 0, 1e-4f);
    EXPECT_NEAR(b.max.y, 4, 1e-4f);
    Frames(1);
    ASSERT_EQ(backend.calls().size(), 1u);
    EXPECT_NEAR(backend.calls()[0].center.y, 360 + 2 * 72, 1e-3f);
}

TEST_F(DrawPassTest, OnlyActiveEnabledSpritesInViewWithAPictureAreDrawn) {
    MainCamera();
    Sprite("shown", "SHIPS", 0);
    Sprite("far_away", "SHIPS", 0, {50, 0, 0});
    Sprite("disabled", "SHIPS", 0).SetEnabled(false);
    Sprite("inactive", "SHIPS", 0).entity().SetActive(false);
    Sprite("", "SHIPS", 0);
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("shown"));
}

TEST_F(DrawPassTest, WithoutACameraOnlyTheInterfaceIsDrawnOnACleanScreen) {
    Sprite("ship", "SHIPS", 0);
    Entity& canvas = scene().CreateEntity("Canvas");
    canvas.Add<host::Canvas>();
    canvas.Add<host::Rectangle>();
    Frames(1);
    ASSERT_EQ(backend.calls().size(), 1u);
    EXPECT_EQ(backend.calls()[0].kind, NullRenderBackend::Kind::Rect);
    EXPECT_EQ(backend.clearColor(), host::Color::Black());
}

TEST_F(DrawPassTest, CanvasesDrawOverTheWorldByTheirOrderAndChildrenInHierarchyOrder) {
    auto& cam = MainCamera();
    cam.backgroundColor = {0, 0, 0.2f, 1};
    auto makeCanvas = [&](const char* name, int order) -> Entity& {
        Entity& e = scene().CreateEntity(name);
        e.Add<host::Canvas>().sortingOrder = order;
        return e;
    };
    auto panel = [&](Entity& parent, const char* name, float red) -> Entity& {
        Entity& e = scene().CreateEntity(name, &parent);
        e.Add<host::Rectangle>().color = {red, 0, 0, 1};
        return e;
    };
    // Top is created before Hud yet has the higher order, so its panel must come last: canvas
    // order counts, not creation order.
    Entity& top = makeCanvas("Top", 5);
    panel(top, "top", 0.9f);
    Entity& hud = makeCanvas("Hud", 0);
    Entity& back = panel(hud, "back", 0.1f);
    panel(back, "back/child", 0.2f);
    panel(hud, "front", 0.3f);
    // Even the UI sorting layer with order 1000 belongs to the world, so this sprite is drawn
    // beneath both canvases.
    Sprite("ui_sprite", "UI", 1000);
    Frames(1);
    std::vector<float> reds;
    // Each panel is identified by the red it was given, and a sprite by -1. The expected list puts
    // back/child, a child of back, between back and its sibling front: a parent draws before its
    // children, and the whole branch before the next sibling.
    for (const auto& c : backend.calls()) reds.push_back(c.kind == NullRenderBackend::Kind::Sprite ? -1 : c.color.r);
    EXPECT_THAT(reds, ElementsAre(-1, 0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_EQ(backend.clearColor(), (host::Color{0, 0, 0.2f, 1}));
}

TEST_F(DrawPassTest, AnAnimatorsSpriteFramesReplaceTheRenderersSprite) {
    MainCamera();
    auto controller = std::make_shared<host::AnimatorController>();
    host::AnimatorController::State explode;
    explode.name = "Explode";
    explode.frames = {"fx_explosion_1", "fx_explosion_2"};
    explode.frameRate = 10;
    controller->states.push_back(explode);
    host::AnimatorController::State idle;
    idle.name = "Idle";
    controller->states.push_back(idle);
    auto& s = Sprite("", "SHIPS", 0);
    auto& animator = s.entity().Add<host::Animator>(controller);
    // Play has not been called, so the animator starts in the first state of the list, Explode,
    // and shows its first frame. At 10 pictures a second each lasts 0.1 s, and the six further
    // frames below reach the second.
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("fx_explosion_1"));
    Frames(6);
    EXPECT_THAT(DrawnSprites(), ElementsAre("fx_explosion_2"));
    animator.Play("Idle");  // no frames: the renderer's own sprite, here none
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre());
    s.SetSprite("coin");
    animator.SetEnabled(false);
    Frames(1);
    EXPECT_THAT(DrawnSprites(), ElementsAre("coin"));
}

TEST_F(DrawPassTest, ATextMeshDrawsAtItsAnchorInPixelsOfTheView) {
    MainCamera({0, 0, -10}, 5);
    Entity& e = scene().CreateEntity("Title");
    e.localPosition = {-1, 0, 0};
    auto& t = e.Add<host::TextMesh>();
    t.text = "LAUNCH";
    t.fontSize = 0.5f;
    t.anchor = host::TextAnchor::MiddleCenter;
    t.SetSortingLayer("UI");
    Frames(1);
    ASSERT_EQ(backend.calls().size(), 1u);
    const auto& c = backend.calls()[0];
    EXPECT_EQ(c.text, "LAUNCH");
    EXPECT_FLOAT_EQ(c.pixelSize, 36);
    EXPECT_NEAR(c.center.x, 640 - 72, 1e-3f);
    EXPECT_EQ(c.pivot, (host::Vec2{0.5f, 0.5f}));
    // Bounds follow the measured text: 6 characters of 0.6 x 0.5 units, centred.
    const host::Rect b = t.Bounds();
    EXPECT_NEAR(b.width(), 1.8f, 1e-4f);
    EXPECT_NEAR(b.center().x, -1, 1e-4f);
}

}  // namespace
