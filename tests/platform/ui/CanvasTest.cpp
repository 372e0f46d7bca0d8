/*
 * Checks how canvas units become screen pixels: the scale factor, the placing of elements by
 * anchors, pivot and size, and the draw calls for text and partly filled images. The tests set a
 * screen size on the recording backend, build elements under a canvas, then either ask for a
 * screen rectangle directly or run one frame and read the recorded call. Screen y grows upwards,
 * and the expected numbers follow from a 1920x1080 reference resolution.
 */
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/RenderFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using host::Entity;
using host::NullRenderBackend;
using host::RectTransform;
using host::Vec2;

namespace {

class CanvasTest : public testing_support::RenderFixture {
protected:
    host::Canvas& MakeCanvas() {
        Entity& e = scene().CreateEntity("Canvas");
        return e.Add<host::Canvas>();
    }
    // Sizes are added to the span between the anchors: with both anchors at one point the size is
    // the element's own, and with anchors at opposite corners a negative size leaves a margin. The
    // position is in canvas units, with y upwards.
    RectTransform& Element(Entity& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 at, Vec2 size) {
        Entity& e = scene().CreateEntity("element", &parent);
        auto& rt = e.Add<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.pivot = pivot;
        rt.SetAnchoredPosition(at);
        rt.sizeDelta = size;
        return rt;
    }
};

void ExpectRect(const host::Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-2f);
    EXPECT_NEAR(r.min.y, min.y, 1e-2f);
    EXPECT_NEAR(r.max.x, max.x, 1e-2f);
    EXPECT_NEAR(r.max.y, max.y, 1e-2f);
}

struct ScaleCase {
    const char* name;
    int width, height;
    float match;
    float scale;
};

class CanvasScale : public CanvasTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, TheReferenceResolutionScalesToTheScreen) {
    const ScaleCase& c = GetParam();
    host::Canvas& canvas = MakeCanvas();
    backend.SetScreenSize({c.width, c.height});
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    // The canvas size is the screen measured in canvas units: 1024x768 matched by height has scale
    // 0.711 and is 1440x1080 units, while matched by width it has scale 0.533 and is 1920x1440.
    EXPECT_NEAR(canvas.size().x, static_cast<float>(c.width) / c.scale, 1e-2f);
    EXPECT_NEAR(canvas.size().y, static_cast<float>(c.height) / c.scale, 1e-2f);
}

// A match of 1 follows the height ratio and 0 the width ratio. Halfway is their geometric mean,
// not the average: for 2560x1080 the ratios are 1.333 and 1, giving sqrt(1.333), about 1.155.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         testing::Values(ScaleCase{"Wide16by9Smaller", 1280, 720, 1, 2.0f / 3.0f},
                                         // at the reference height: a wider canvas
                                         ScaleCase{"Wide21by9", 2560, 1080, 1, 1.0f},
                                         ScaleCase{"Square4by3ByHeight", 1024, 768, 1, 768.0f / 1080.0f},
                                         ScaleCase{"Square4by3ByWidth", 1024, 768, 0, 1024.0f / 1920.0f},
                                         ScaleCase{"Wide21by9HalfWay", 2560, 1080, 0.5f, std::sqrt(2560.0f / 1920.0f)}),
                         [](const testing::TestParamInfo<ScaleCase>& param) { return std::string(param.param.name); });

TEST_F(CanvasTest, AnchorsPivotAndSizePlaceElementsAtBothResolutions) {
    host::Canvas& canvas = MakeCanvas();
    Entity& root = canvas.entity();
    // A 200x50 badge 20 units in from the top-left corner.
    auto& badge = Element(root, {0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 50});
    // A panel stretched over the canvas with a 40-unit margin, and a 100x100 box at its centre.
    auto& panel = Element(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80});
    auto& box = Element(panel.entity(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});

    backend.SetScreenSize({1920, 1080});
    // The badge's top-left corner is its pivot, 20 units right of and below the canvas corner at
    // (0, 1080), so its top is at 1060 and its bottom at 1010.
    ExpectRect(badge.ScreenRect(), {20, 1010}, {220, 1060});
    ExpectRect(panel.ScreenRect(), {40, 40}, {1880, 1040});
    ExpectRect(box.ScreenRect(), {910, 490}, {1010, 590});
    EXPECT_NEAR(panel.size().x, 1840, 1e-2f);

    // No frame is run after the change: the rectangles must follow the new screen size as soon as
    // they are asked for.
    backend.SetScreenSize({1280, 720});  // 2/3 of a pixel per unit
    ExpectRect(badge.ScreenRect(), {13.33f, 673.33f}, {146.67f, 706.67f});
    ExpectRect(panel.ScreenRect(), {26.67f, 26.67f}, {1253.33f, 693.33f});
    ExpectRect(box.ScreenRect(), {606.67f, 326.67f}, {673.33f, 393.33f});
    EXPECT_NEAR(panel.size().x, 1840, 1e-2f);  // canvas units do not change

    panel.entity().localScale = {2, 2, 1};  // scales the panel and its children about its pivot
    // The box is 100 * 2/3 * 2 = 133.33 pixels wide around (640, 360), so x runs from 573.33 to
    // 706.67. Its size() stays 100 because the panel's scale is not part of it.
    ExpectRect(box.ScreenRect(), {573.33f, 293.33f}, {706.67f, 426.67f});
    EXPECT_NEAR(box.size().x, 100, 1e-2f);
}

TEST_F(CanvasTest, AChildPlacedByLocalPositionSitsThatFarFromTheLayersCentre) {
    // As damage pop-ups are placed: p measured from the centre becomes the local position.
    host::Canvas& canvas = MakeCanvas();
    auto& layer = Element(canvas.entity(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Entity& popUp = scene().CreateEntity("popup");
    auto& rt = popUp.Add<RectTransform>();
    rt.sizeDelta = {0, 0};
    const Vec2 size = layer.size();
    // Half the layer's size to the left and down from its centre is the bottom-left corner, hence
    // the point (0, 0) expected below.
    popUp.localPosition = {-size.x / 2, -size.y / 2, 0};
    // Passing false keeps the local position as set, now measured from the new parent; keeping the
    // place in the world would change it.
    popUp.SetParent(&layer.entity(), false);
    ExpectRect(rt.ScreenRect(), {0, 0}, {0, 0});
}

TEST_F(CanvasTest, TextIsAlignedInItsRectangleAtTheScaledSize) {
    backend.SetScreenSize({1280, 720});
    host::Canvas& canvas = MakeCanvas();
    auto& rt = Element(canvas.entity(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    auto& text = rt.entity().Add<host::Text>();
    text.text = "Level:3";
    text.fontSize = 48;
    text.font = "fonts/ru.ttf";
    text.alignment = host::TextAnchor::LowerRight;
    Frames(1);
    ASSERT_EQ(backend.calls().size(), 1u);
    const auto& c = backend.calls()[0];
    EXPECT_EQ(c.kind, NullRenderBackend::Kind::Text);
    EXPECT_EQ(c.text, "Level:3");
    EXPECT_EQ(c.font, "fonts/ru.ttf");
    // 48 units at 2/3 of a pixel each.
    EXPECT_FLOAT_EQ(c.pixelSize, 32);
    // For text, center holds the point the pivot is pinned to, not the middle. The rectangle is
    // 400x200 pixels around (640, 360), so its lower right corner is (840, 260).
    EXPECT_NEAR(c.center.x, 640 + 200, 1e-3f);
    EXPECT_NEAR(c.center.y, 360 - 100, 1e-3f);
    EXPECT_EQ(c.pivot, (Vec2{1, 0}));
    EXPECT_NEAR(c.wrapWidth, 400, 1e-3f);
}

struct FillCase {
    const char* name;
    float fill;
    host::Image::FillMethod method;
    bool fromEnd;
    Vec2 center, size, uvMin, uvMax;
};
using M = host::Image::FillMethod;
// The whole bar spans x from 100 to 500 and y from 100 to 140. A quarter from the end leaves x
// from 400 to 500, so the centre is 450 and the sprite's u runs from 0.75 to 1: the image is cut
// off, not squeezed.
const FillCase kFillCases[] = {
    {"Full", 1, M::Horizontal, false, {300, 120}, {400, 40}, {0, 0}, {1, 1}},
    {"QuarterFromTheStart", 0.25f, M::Horizontal, false, {150, 120}, {100, 40}, {0, 0}, {0.25f, 1}},
    {"QuarterFromTheEnd", 0.25f, M::Horizontal, true, {450, 120}, {100, 40}, {0.75f, 0}, {1, 1}},
    {"HalfUpwards", 0.5f, M::Vertical, false, {300, 110}, {400, 20}, {0, 0}, {1, 0.5f}},
    {"OverfullIsFull", 1.5f, M::Horizontal, false, {300, 120}, {400, 40}, {0, 0}, {1, 1}},
    {"EmptyDrawsNothing", 0, M::Horizontal, false, {}, {}, {}, {}},
};

class CanvasFill : public CanvasTest, public testing::WithParamInterface<FillCase> {};

TEST_P(CanvasFill, AnImagesFillShowsThatPartOfItsSprite) {
    const FillCase& c = GetParam();
    backend.SetScreenSize({1920, 1080});
    host::Canvas& canvas = MakeCanvas();
    // Anchors and pivot in the bottom-left corner, at a screen of the reference size, make the
    // position and size plain pixels.
    auto& rt = Element(canvas.entity(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40});
    auto& bar = rt.entity().Add<host::Image>();
    bar.SetSprite("ui_health_fill");
    bar.fillAmount = c.fill;
    bar.fillMethod = c.method;
    bar.fillFromEnd = c.fromEnd;
    Frames(1);
    // An empty bar must issue no draw call at all, so the case's rectangle and uv values go
    // unused.
    if (c.fill <= 0) {
        EXPECT_TRUE(backend.calls().empty());
        return;
    }
    ASSERT_EQ(backend.calls().size(), 1u);
    const auto& d = backend.calls()[0];
    EXPECT_EQ(d.center, c.center);
    EXPECT_EQ(d.size, c.size);
    EXPECT_EQ(d.uvMin, c.uvMin);
    EXPECT_EQ(d.uvMax, c.uvMax);
}
INSTANTIATE_TEST_SUITE_P(Fills, CanvasFill, testing::ValuesIn(kFillCases),
                         [](const testing::TestParamInfo<FillCase>& p) { return std::string(p.param.name); });

}  // namespace
