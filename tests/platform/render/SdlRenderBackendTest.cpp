// Offscreen renders of small scenes, checked by their pixels.
#include "platform/render/NullRenderBackend.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/LogCapture.hpp"
#include "support/OffscreenFixture.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

using host::Entity;
using host::SpriteRenderer;
using testing_support::Near;
using testing_support::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class SdlRenderBackendTest : public testing_support::OffscreenFixture {
protected:
    SpriteRenderer& Sprite(const std::string& sprite, host::Vec3 at = {}, const char* layer = "SHIPS", int order = 0) {
        Entity& e = scene().CreateEntity(sprite);
        e.localPosition = at;
        auto& s = e.Add<SpriteRenderer>();
        s.SetSprite(sprite);
        s.SetSortingLayer(layer);
        s.sortingOrder = order;
        return s;
    }
    /// Counts the pixels of the last render that are not black, inside [x0, x1) x [y0, y1).
    int Lit(int x0, int y0, int x1, int y1) const {
        // Near with 40 lets faint traces at soft edges pass as black. Comparing the count of the
        // whole screen with that of a box shows whether anything was drawn outside the box.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(At(x, y), kBlack, 40)) ++n;
        return n;
    }
};

TEST_F(SdlRenderBackendTest, ASpriteCoversItsBoundsOnScreenAndNothingElse) {
    MainCamera();
    auto& s = Sprite("red", {3, 1, 0});
    s.size = {2, 1.5f};
    Render();
    const host::Rect b = s.Bounds();  // x 2..4, y 0.25..1.75
    // Screen box: x 196..232, y 94.5..121.5.
    for (float x : {b.min.x + 0.1f, b.center().x, b.max.x - 0.1f})
        for (float y : {b.min.y + 0.1f, b.center().y, b.max.y - 0.1f})
            EXPECT_TRUE(Near(AtWorld(x, y), kRed)) << x << "," << y;
    for (auto [x, y] : {std::pair{b.min.x - 0.15f, b.center().y}, {b.max.x + 0.15f, b.center().y},
                        {b.center().x, b.min.y - 0.15f}, {b.center().x, b.max.y + 0.15f}})
        EXPECT_TRUE(Near(AtWorld(x, y), kBlack)) << x << "," << y;
    // The box is the sprite's own with at least two pixels to spare on each side, room for soft
    // edges. Equal counts mean no lit pixel lies anywhere else.
    EXPECT_EQ(Lit(0, 0, kWidth, kHeight), Lit(194, 92, 234, 124));
}

TEST_F(SdlRenderBackendTest, NegativeScaleFlipsAndRotationTurnsThePicture) {
    MainCamera();
    struct Case {
        host::Vec3 scale;
        float rotation;
        Rgba left, right, below, above;  // half a unit off the centre
    };
    // The flip comes before the turn: in the last case green is first mirrored to the left, and
    // the turn then carries it to the bottom. Turning first would leave red below.
    const Case cases[] = {
        {{1, 1, 1}, 0, kRed, kGreen, Rgba{}, Rgba{}},
        {{-1, 1, 1}, 0, kGreen, kRed, Rgba{}, Rgba{}},
        {{1, 1, 1}, 90, Rgba{}, Rgba{}, kRed, kGreen},  // counter-clockwise: the left half goes down
        {{-1, 1, 1}, 90, Rgba{}, Rgba{}, kGreen, kRed},
    };
    auto& s = Sprite("halves");
    s.size = {2, 2};
    for (const Case& c : cases) {
        s.entity().localScale = c.scale;
        s.entity().localRotation = c.rotation;
        Render();
        SCOPED_TRACE(testing::Message() << "scale x " << c.scale.x << ", rotation " << c.rotation);
        // A left colour with zero alpha marks a case that is checked along the vertical axis. At
        // 90 degrees the seam between the halves runs along the horizontal axis, where the left
        // and right probes would fall on it.
        if (c.left.a) {
            EXPECT_TRUE(Near(AtWorld(-0.5f, 0), c.left));
            EXPECT_TRUE(Near(AtWorld(0.5f, 0), c.right));
        } else {
            EXPECT_TRUE(Near(AtWorld(0, -0.5f), c.below));
            EXPECT_TRUE(Near(AtWorld(0, 0.5f), c.above));
        }
    }
}

TEST_F(SdlRenderBackendTest, ALaterSortingLayerDrawsOverAnEarlierOneAndAHigherOrderOverALowerOne) {
    MainCamera();
    auto& red = Sprite("red", {0, 0, 0}, "SHIPS", 0);
    auto& blue = Sprite("blue", {0.5f, 0, 0}, "BACKGROUND", 100);  // created later, higher order
    Render();
    EXPECT_TRUE(Near(AtWorld(0.2f, 0), kRed));
    EXPECT_TRUE(Near(AtWorld(0.8f, 0), kBlue));  // the uncovered part
    blue.SetSortingLayer("AMMO");
    Render();
    EXPECT_TRUE(Near(AtWorld(0.2f, 0), kBlue));
    blue.SetSortingLayer("SHIPS");
    // Blue became active after red, so with equal orders it would stay on top; only the lower
    // order puts it underneath.
    blue.sortingOrder = -1;
    red.sortingOrder = 0;
    Render();
    EXPECT_TRUE(Near(AtWorld(0.2f, 0), kRed));
}

TEST_F(SdlRenderBackendTest, TheBlinkOverlayColoursTheOpaquePartsAndGoesAway) {
    MainCamera();
    auto& s = Sprite("disc");
    s.size = {4, 4};
    Render();
    // The corner probe is inside the 4 x 4 sprite, 0.1 units from two of its edges, where the
    // round picture is transparent.
    const Rgba plain = AtWorld(0, 0), corner = AtWorld(-1.9f, -1.9f);
    EXPECT_TRUE(Near(plain, kRed));
    EXPECT_TRUE(Near(corner, kBlack));
    // Half white over red (255, 0, 0) keeps red at 255 and lifts green and blue to about 128. An
    // overlay of full opacity, as further down, replaces the picture's colour altogether.
    s.overlayColor = {1, 1, 1, 0.5f};  // a hit flash
    Render();
    EXPECT_TRUE(Near(AtWorld(0, 0), Rgba{255, 128, 128, 255}, 8));
    EXPECT_TRUE(Near(AtWorld(-1.9f, -1.9f), kBlack)) << "the overlay paints only the picture";
    s.overlayColor = {0, 0, 1, 1};
    Render();
    EXPECT_TRUE(Near(AtWorld(0, 0), kBlue));
    s.overlayColor = host::Color::Clear();
    Render();
    EXPECT_TRUE(Near(AtWorld(0, 0), kRed));
}

TEST_F(SdlRenderBackendTest, TilesThatMeetLeaveNoSeamAtAnyFractionOfAPixel) {
    // Half opacity makes a fault visible in either direction: over black one layer gives 128, a
    // column covered twice about 191, and a column left out 0. Opaque tiles would hide the
    // overlap.
    WriteSprite("glass", R"(<rect width="100" height="100" fill="#ffffff" fill-opacity="0.5"/>)");
    MainCamera().orthographicSize = 5.625f;  // 16 pixels a unit: the fractions below are exact
    auto& left = Sprite("glass");
    auto& right = Sprite("glass");
    // Tile widths of whole and of fractional pixels; the left tile starts off the screen, as the
    // backdrop's tiles do, its left edge at every eighth of a pixel (halves included).
    for (float width : {10.0f, 12.0f, 11.34375f, 11.53125f, 9.96875f}) {
        // At 16 pixels a unit these are widths of 160, 192, 181.5, 184.5 and 159.5 pixels.
        left.size = right.size = {width, 2};
        for (int eighth = 0; eighth < 16; ++eighth) {
            const float edge = -4 - static_cast<float>(eighth) / 8;  // pixels
            // Turns the edge into the centre that localPosition needs. For width 10 and edge -4:
            // (-4 - 160) / 16 + 5 = -5.25, and the tile spans -10.25 to -0.25 units, which is
            // pixel -4 to 156. The right tile, one width further on, starts exactly there.
            const float x = (edge - 160) / 16 + width / 2;
            left.entity().localPosition = {x, 0, 0};
            right.entity().localPosition = {x + width, 0, 0};
            Render();
            SCOPED_TRACE(testing::Message() << "width " << width << ", left edge at pixel " << edge);
            // Every column up to the right tile's end has the same half-white: none doubled or
            // left out.
            const int to = std::min(static_cast<int>(edge + 2 * width * 16) - 1, kWidth);
            int wrong = 0;
            for (int column = 0; column < to; ++column)
                if (!Near(At(column, 90), Rgba{128, 128, 128, 255}, 2)) ++wrong;
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_F(SdlRenderBackendTest, TintMultipliesColourAndOpacity) {
    MainCamera({0, 0, 1, 1});
    auto& s = Sprite("white");
    s.color = {1, 0.5f, 0, 0.5f};
    Render();
    // Half of (255, 128, 0) over blue.
    EXPECT_TRUE(Near(AtWorld(0, 0), Rgba{128, 64, 128, 255}, 8));
}

TEST_F(SdlRenderBackendTest, SpritesOfOnePictureEachShowTheirOwnTintInOneFrame) {
    // The back end skips setting a texture's tint again when it holds already: each of these
    // needs it set anew, within the frame and in the next.
    MainCamera();
    // All three use the same picture at the same size and thus share one texture, whose tint must
    // change from white to red and back to white within a frame.
    auto& first = Sprite("white", {-3, 0, 0});
    auto& second = Sprite("white", {0, 0, 0});
    auto& third = Sprite("white", {3, 0, 0});
    second.color = {1, 0, 0, 1};
    for (int frame = 0; frame < 2; ++frame) {
        Render();
        EXPECT_TRUE(Near(AtWorld(-3, 0), Rgba{255, 255, 255, 255}));
        EXPECT_TRUE(Near(AtWorld(0, 0), kRed));
        EXPECT_TRUE(Near(AtWorld(3, 0), Rgba{255, 255, 255, 255}));
        first.color = {0, 1, 0, 1};
        third.color = {0, 0, 1, 1};
        second.color = host::Color::White();
        Render();
        EXPECT_TRUE(Near(AtWorld(-3, 0), kGreen));
        EXPECT_TRUE(Near(AtWorld(0, 0), Rgba{255, 255, 255, 255}));
        EXPECT_TRUE(Near(AtWorld(3, 0), kBlue));
        // Restores the starting colours, so the second pass begins after a frame that ended in
        // blue and must not carry that tint over.
        first.color = third.color = host::Color::White();
        second.color = {1, 0, 0, 1};
    }
}

TEST_F(SdlRenderBackendTest, ASpriteIsRasterisedOnceAtTheSizeItIsDrawnAtAndFreedWhenUnused) {
    MainCamera();
    auto& s = Sprite("red");
    Frames(5);
    EXPECT_EQ(backend->sprites().rasterisations(), 1u);
    // The new size needs a second texture. The first stays for a while in case it is wanted again,
    // so two exist until kKeepFrames frames have gone by without its being drawn.
    s.size = {2, 2};
    Frames(5);
    EXPECT_EQ(backend->sprites().rasterisations(), 2u);
    EXPECT_EQ(backend->sprites().textureCount(), 2u);
    Frames(static_cast<int>(host::SpriteTextures::kKeepFrames) + 40);
    EXPECT_EQ(backend->sprites().textureCount(), 1u);
    const host::SpriteTextures::Texture t = backend->sprites().Picture(host::SpriteId::Of("red"), {36, 36});
    EXPECT_EQ(t.width, 36);
    EXPECT_EQ(t.height, 36);
}

TEST_F(SdlRenderBackendTest, AWidePictureIsRasterisedInTilesOnlyWhereItIsOnScreenAndShowsNoSeam) {
    // 100 x 10 units: 1800 x 180 pixels, red on its left half and green on its right, in four
    // tiles of 512 pixels; the screen (320 pixels) shows one or two of them.
    MainCamera();
    auto& s = Sprite("halves");
    s.size = {100, 10};
    host::SpriteTextures& sprites = backend->sprites();
    ASSERT_TRUE(sprites.Tiled(host::SpriteId::Of("halves"), {1800, 180}));
    struct Case {
        float left;  // the picture's left edge, in screen pixels
        int tiles;
    };
    // Screen columns 0..319 show picture columns 400..719 in the first case, which touch tile 0
    // (0..511) and tile 1 (512..1023). At -600 they are 600..919, all in tile 1, and at -924 they
    // are 924..1243, in tiles 1 and 2.
    for (const Case& c : {Case{-400, 2}, Case{-600, 1}, Case{-924, 2}}) {
        // The picture is 1800 pixels wide, so its centre is 900 right of its left edge; less the
        // screen's half width of 160, at 18 pixels a unit. For -400 that is 340 / 18, about 18.9
        // units.
        s.entity().localPosition = {(c.left + 900 - 160) / 18, 0, 0};
        Render();
        SCOPED_TRACE(testing::Message() << "left edge at " << c.left);
        int wrong = 0;
        for (int x = 0; x < kWidth; ++x) {
            const float picture = static_cast<float>(x) - c.left;  // the column of the picture
            if (std::abs(picture - 900) < 2) continue;             // the edge between the halves
            if (!Near(At(x, 90), picture < 900 ? kRed : kGreen, 4)) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        Frames(static_cast<int>(host::SpriteTextures::kKeepFrames) + 40);  // the tiles left behind go
        EXPECT_EQ(sprites.textureCount(), static_cast<std::size_t>(c.tiles));
    }
    EXPECT_EQ(sprites.rasterisations(), 3u) << "tiles 0 and 1, then 1 kept, then 2";
}

TEST_F(SdlRenderBackendTest, ALargePictureThatChangesSizeIsRasterisedAgainOnlyOnceTheSizeHolds) {
    // The cache is driven directly, without a scene. EndFrame is what makes time pass for it, so
    // each call of frame() counts as one frame at the given size.
    host::SpriteTextures& sprites = backend->sprites();
    const host::SpriteId red = host::SpriteId::Of("red");
    auto frame = [&](host::Vec2 size) {
        const host::SpriteTextures::Texture t = sprites.Picture(red, size);
        sprites.EndFrame();
        return t.width;
    };
    EXPECT_EQ(frame({600, 600}), 600);
    // A window being resized: every frame another size, drawn from the last picture meanwhile.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(frame({600.0f + 3 * i, 600.0f + 3 * i}), 600) << i;
    // None of the 20 sizes from 603 to 660 was held for long enough, so the first picture at 600
    // served them all.
    EXPECT_EQ(sprites.rasterisations(), 1u);
    // The new size must be asked for in kSettleFrames frames running: all but the last of them
    // still get the 600 picture, and the next line is the last.
    for (int i = 1; i < host::SpriteTextures::kSettleFrames; ++i) EXPECT_EQ(frame({700, 700}), 600);
    EXPECT_EQ(frame({700, 700}), 700);
    EXPECT_EQ(sprites.rasterisations(), 2u);
    // Small pictures (a growing explosion) are cheap: each size at once.
    EXPECT_EQ(frame({40, 40}), 40);
    EXPECT_EQ(frame({44, 44}), 44);
}

TEST_F(SdlRenderBackendTest, ProgressivePicturesStartAsAQuarterSizePreviewAndBecomeWhole) {
    // A separate cache with the progressive mode on, since the fixture's back end makes its
    // pictures whole.
    host::SpriteTextures sprites(backend->renderer(), true);
    const host::SpriteId red = host::SpriteId::Of("red"), disc = host::SpriteId::Of("disc");
    // Large: a preview now, the whole picture once the worker is done and the frame ends.
    host::SpriteTextures::Texture t = sprites.Picture(red, {800, 600});
    ASSERT_NE(t.texture, nullptr);
    EXPECT_EQ(t.width, 800 / host::SpriteTextures::kPreviewDivisor);
    EXPECT_EQ(t.height, 600 / host::SpriteTextures::kPreviewDivisor);
    // Small pictures are whole at once; a silhouette is always whole.
    EXPECT_EQ(sprites.Picture(disc, {64, 64}).width, 64);
    EXPECT_EQ(sprites.Silhouette(red, {800, 600}).width, 800);
    // The worker finishes at its own time. Waiting for it here makes the result certain, where the
    // next Picture call might otherwise still return the preview.
    sprites.FinishPictures();
    t = sprites.Picture(red, {800, 600});
    EXPECT_EQ(t.width, 800);
    EXPECT_EQ(t.height, 600);
    EXPECT_EQ(sprites.picturesInTheMaking(), 0u);

    // A preview dropped while its picture is being made: the late picture is thrown away.
    const host::SpriteId blue = host::SpriteId::Of("blue");
    EXPECT_EQ(sprites.Picture(blue, {900, 900}).width, 900 / host::SpriteTextures::kPreviewDivisor);
    for (std::int64_t i = 0; i <= host::SpriteTextures::kKeepFrames + 30; ++i) sprites.EndFrame();
    sprites.FinishPictures();
    EXPECT_EQ(sprites.textureCount(), 0u);
    // Getting a preview again shows that the late picture was not kept.
    EXPECT_EQ(sprites.Picture(blue, {900, 900}).width, 900 / host::SpriteTextures::kPreviewDivisor);
}

TEST_F(SdlRenderBackendTest, ProgressiveTilesComeAFewAFrameWithAQuarterSizePreviewMeanwhile) {
    host::SpriteTextures sprites(backend->renderer(), true);
    const host::SpriteId red = host::SpriteId::Of("red");
    const host::Vec2 size{1800, 1200};  // 4 x 3 tiles
    ASSERT_TRUE(sprites.Tiled(red, size));
    // The column numbers below work for a budget of two tiles. Column kTiles must be a full one,
    // so below 3, and the frame after EndFrame must have room for two new tiles, column kTiles and
    // column 3.
    constexpr int kTiles = host::SpriteTextures::kTilesPerFrame;
    for (int column = 0; column < kTiles; ++column) EXPECT_NE(sprites.Tile(red, size, {column, 0}, false).texture, nullptr);
    EXPECT_EQ(sprites.Tile(red, size, {kTiles, 0}, false).texture, nullptr) << "no more this frame";
    EXPECT_NE(sprites.Tile(red, size, {0, 0}, false).texture, nullptr) << "one made stays";
    // The preview is there to be drawn while tiles are still missing, and asking for it is not
    // held back by the used-up tile budget.
    const host::SpriteTextures::Texture preview = sprites.Preview(red, size);
    ASSERT_NE(preview.texture, nullptr);
    EXPECT_EQ(preview.width, 1800 / host::SpriteTextures::kPreviewDivisor);
    EXPECT_EQ(preview.height, 1200 / host::SpriteTextures::kPreviewDivisor);
    // Ending the frame renews the allowance, so the tile refused above is now made.
    sprites.EndFrame();
    const host::SpriteTextures::Texture late = sprites.Tile(red, size, {kTiles, 0}, false);
    ASSERT_NE(late.texture, nullptr);
    EXPECT_EQ(late.width, host::SpriteTextures::kTileSize);
    EXPECT_EQ(sprites.Tile(red, size, {3, 0}, false).width, 1800 - 3 * host::SpriteTextures::kTileSize)
        << "the last column, narrower";
    EXPECT_EQ(sprites.Tile(red, size, {4, 0}, false).texture, nullptr) << "beyond the picture";
    // Without progressive textures (offscreen pictures) every tile comes at once.
    for (int column = 0; column < 4; ++column)
        EXPECT_NE(backend->sprites().Tile(red, size, {column, 1}, false).texture, nullptr);
}

TEST_F(SdlRenderBackendTest, AStretchedSvgIsRasterisedAtItsStretchedSize) {
    // Both sides are taken as asked: a round picture at 90 x 30 is stretched into an ellipse
    // instead of being fitted into 30 x 30.
    const host::SpriteTextures::Texture t = backend->sprites().Picture(host::SpriteId::Of("disc"), {90, 30});
    ASSERT_NE(t.texture, nullptr);
    EXPECT_EQ(t.width, 90);
    EXPECT_EQ(t.height, 30);
}

TEST_F(SdlRenderBackendTest, AMissingOrBrokenSpriteIsReportedOnceAndDrawsNothing) {
    testing_support::LogCapture log;
    WriteSprite("broken", "");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // frame reads it.
    std::ofstream(assets / "sprites" / "garbage.svg") << "not an svg";
    MainCamera();
    Sprite("nowhere");
    Sprite("garbage");
    Frames(3);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"nowhere", "draws nothing"}), 1);
    EXPECT_EQ(log.Count(host::LogLevel::Error, {"garbage.svg"}), 1);
    Render();
    EXPECT_EQ(Lit(0, 0, kWidth, kHeight), 0);
}

TEST_F(SdlRenderBackendTest, AFillBarShowsPartOfItsPicture) {
    Entity& canvasEntity = scene().CreateEntity("Canvas");
    auto& canvas = canvasEntity.Add<host::Canvas>();
    // The reference equals the screen's size, so one canvas unit is one pixel.
    canvas.referenceResolution = {320, 180};
    Entity& bar = scene().CreateEntity("Bar", &canvasEntity);
    auto& rect = bar.Add<host::RectTransform>();
    rect.sizeDelta = {200, 20};
    auto& image = bar.Add<host::Image>();
    image.SetSprite("halves");
    image.fillAmount = 0.25f;  // the left quarter: red only
    Render();
    // The bar spans x 60..260 at y 80..100; a quarter reaches x 110.
    EXPECT_TRUE(Near(At(70, 90), kRed));
    // Red here shows that the picture is cut off and not squeezed: squeezed into 50 pixels, its
    // green half would begin at x 85.
    EXPECT_TRUE(Near(At(105, 90), kRed));
    EXPECT_TRUE(Near(At(120, 90), kBlack));
    image.fillAmount = 1;
    Render();
    EXPECT_TRUE(Near(At(200, 90), kGreen));
}

TEST_F(SdlRenderBackendTest, ParticlesAndTrailsDrawInTheirSortingPlace) {
    MainCamera();
    auto& ship = Sprite("blue", {0, 0, 0}, "SHIPS", 0);
    ship.size = {6, 6};
    Entity& sparks = scene().CreateEntity("Sparks");
    auto& particles = sparks.Add<host::ParticleSystem>();
    // No particles come by themselves, and without speed the one from Emit stays at the origin,
    // over the middle of the ship.
    particles.rateOverTime = 0;
    particles.startSpeed = {0, 0};
    particles.startSize = {1, 1};
    particles.startColor = {1, 0, 0, 1};
    particles.SetSortingLayer("AMMO");
    Entity& shot = scene().CreateEntity("Shot");
    // The trail runs at y -3.5, and half its width is 0.25, so it covers -3.75 to -3.25 and stays
    // clear of the ship, whose lower edge is at -3.
    shot.localPosition = {-6, -3.5f, 0};
    auto& trail = shot.Add<host::TrailRenderer>();
    trail.startColor = trail.endColor = {0, 1, 0, 1};
    trail.startWidth = trail.endWidth = 0.5f;
    Frames(1);
    particles.Emit(1);
    for (int i = 0; i < 10; ++i) {  // the shot flies 6 units to the right
        shot.localPosition.x += 0.6f;
        Frames(1);
    }
    Render();
    EXPECT_TRUE(Near(AtWorld(0, 0), kRed)) << "a particle in a later layer covers the ship";
    // The particle reaches only 0.5 from the origin, so at 1.5 the ship shows.
    EXPECT_TRUE(Near(AtWorld(0, 1.5f), kBlue));
    for (float x : {-5.5f, -3.0f, -0.5f}) EXPECT_TRUE(Near(AtWorld(x, -3.5f), kGreen)) << x;
    EXPECT_TRUE(Near(AtWorld(-4.5f, -3.0f), kBlack)) << "the trail is half a unit wide";
    particles.SetSortingLayer("BACKGROUND");
    Render();
    EXPECT_TRUE(Near(AtWorld(0, 0), kBlue));
}

TEST_F(SdlRenderBackendTest, VisibilityIsTheSameOnTheNullBackEndOfTheSameSize) {
    // A row of sprites and a particle system drift through the view; each back end's run
    // records the frames in which each entity became visible or invisible.
    struct Watch : host::Component {
        std::vector<std::string>* log = nullptr;
        void OnBecameVisible() override { log->push_back(std::to_string(clock().frameCount) + " in " + entity().name); }
        void OnBecameInvisible() override { log->push_back(std::to_string(clock().frameCount) + " out " + entity().name); }
    };
    auto run = [](host::RenderBackend& backend) {
        std::vector<std::string> log;
        host::Engine e;
        // The same seed in both runs gives the particle system the same random lifetimes;
        // otherwise the two logs could differ for reasons other than the back end.
        host::VisualRandom random{5};
        host::DrawPass pass{backend};
        e.Provide<host::RenderBackend>(&backend);
        e.Provide<host::VisualRandom>(&random);
        e.AddSystem(&pass);
        e.RegisterScene("Drift", [&](host::Scene& scene) {
            Entity& cam = scene.CreateEntity("Camera");
            cam.tag = "MainCamera";
            cam.localPosition = {0, 0, -10};
            cam.Add<host::Camera>();
            for (int i = 0; i < 4; ++i) {
                Entity& s = scene.CreateEntity("sprite" + std::to_string(i));
                s.localPosition = {-14.0f + 7 * static_cast<float>(i), 0.5f * static_cast<float>(i), 0};
                s.Add<SpriteRenderer>().SetSprite("red");
                s.Add<Watch>().log = &log;
            }
            Entity& p = scene.CreateEntity("particles");
            p.localPosition = {-12, 0, 0};
            p.Add<host::ParticleSystem>().startLifetime = {1, 2};
            p.Add<Watch>().log = &log;
        });
        e.LoadScene("Drift");
        for (int f = 0; f < 300; ++f) {
            // Only root entities are moved, and the camera stays put. Over 300 frames each travels
            // 30 units, sprite0 for instance from x -14 to 16.
            for (Entity* root : e.scene()->Roots())
                if (root->name != "Camera") root->localPosition.x += 0.1f;
            e.Frame(1.0f / 60);
        }
        // Unloads the scene while the pass, the back end and the log that the Watch components
        // write to still exist.
        e.scene()->Unload();
        e.RemoveSystem(&pass);
        return log;
    };
    host::NullRenderBackend null({kWidth, kHeight});
    const std::vector<std::string> onNull = run(null);
    // An entry and an exit for each of the four sprites make eight. Without this, two empty logs
    // would count as equal.
    EXPECT_GE(onNull.size(), 8u);
    EXPECT_EQ(run(*backend), onNull);
}

class TextRenderTest : public SdlRenderBackendTest {
protected:
    /// Draws `text` as a text mesh, 1 unit high, from the view's left edge.
    host::TextMesh& Mesh(const std::string& text) {
        Entity& e = scene().CreateEntity("Text");
        e.localPosition = {-8, 0, 0};
        auto& t = e.Add<host::TextMesh>();
        t.text = text;
        t.fontSize = 1.5f;
        t.anchor = host::TextAnchor::MiddleLeft;
        return t;
    }
    /// The lit pixels of the last render, as a string of 0 and 1 over the text's row band.
    std::string Ink() const {
        std::string s;
        // At 18 pixels a unit the text is 27 pixels high around row 90, so rows 60 to 119 hold it
        // with room to spare. Two strings are equal only when the same pixels are lit.
        for (int y = 60; y < 120; ++y)
            for (int x = 0; x < kWidth; ++x) s += Near(At(x, y), kBlack, 40) ? '0' : '1';
        return s;
    }
};

TEST_F(TextRenderTest, LatinAndCyrillicTextRenderInsideTheirMeasuredBox) {
    testing_support::LogCapture log;
    MainCamera();
    auto& mesh = Mesh("");
    for (const char* text : {"Starwake", "Привет, пилот"}) {
        mesh.text = text;
        Render();
        SCOPED_TRACE(text);
        const host::Rect b = mesh.Bounds();
        ASSERT_FALSE(b.empty);
        EXPECT_GT(b.width(), 4.0f);
        const int x0 = static_cast<int>(160 + b.min.x * 18), x1 = static_cast<int>(160 + b.max.x * 18);
        const int y0 = static_cast<int>(90 + b.min.y * 18), y1 = static_cast<int>(90 + b.max.y * 18);
        // The cast drops fractions and Lit leaves out its upper limits, hence the larger margin on
        // that side. The clamps keep the reads within the image.
        const int inside = Lit(std::max(x0 - 1, 0), std::max(y0 - 1, 0), std::min(x1 + 2, kWidth), std::min(y1 + 2, kHeight));
        EXPECT_GT(inside, 100);
        EXPECT_EQ(Lit(0, 0, kWidth, kHeight), inside) << "ink outside the measured box";
    }
    EXPECT_TRUE(log.Problems().empty()) << log.Problems().front();
}

TEST_F(TextRenderTest, DifferentCyrillicLettersDrawDifferentGlyphsNotMissingBoxes) {
    MainCamera();
    auto& mesh = Mesh("");
    std::vector<std::string> inks;
    for (const char* letter : {"Ж", "Д", "Я", "\xEE\x80\x80"}) {  // the last: a private-use code point, no glyph
        mesh.text = letter;
        Render();
        inks.push_back(Ink());
    }
    // Were these letters missing from the font, each would come out as the same box and the
    // pictures would be equal.
    EXPECT_NE(inks[0], inks[1]);
    EXPECT_NE(inks[1], inks[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NE(inks[static_cast<std::size_t>(i)], inks[3]) << i;
}

TEST_F(TextRenderTest, ACharacterTheDefaultFontLacksComesFromAFallbackFont) {
    // U+1D6A8, a bold capital alpha: not in DejaVu Sans, but in DejaVu Serif (fonts-dejavu-core).
    const char* alpha = "\xF0\x9D\x9A\xA8";
    testing_support::LogCapture log;
    MainCamera();
    auto& mesh = Mesh(alpha);
    Render();
    const std::string drawn = Ink();
    mesh.text = "\xEE\x80\x80";  // a private-use character that no font has: the missing-glyph box
    Render();
    EXPECT_NE(drawn, Ink());
    EXPECT_NE(drawn.find('1'), std::string::npos);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"U+1D6A8"}), 0);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"U+E000", "box"}), 1);
    // Mixed with the default font's letters, the run lines up on one line of one height.
    mesh.text = std::string("A") + alpha + "A";
    // Bounds measures the text as it is now, without a frame in between, and mixed keeps its
    // values when the text changes again.
    const host::Rect mixed = mesh.Bounds();
    mesh.text = "AA";
    EXPECT_GT(mixed.width(), mesh.Bounds().width() + 0.3f);
    EXPECT_FLOAT_EQ(mixed.height(), mesh.Bounds().height());
}

TEST_F(TextRenderTest, WidgetTextWrapsInItsRectangleAndTakesItsColour) {
    Entity& canvasEntity = scene().CreateEntity("Canvas");
    canvasEntity.Add<host::Canvas>().referenceResolution = {320, 180};
    Entity& label = scene().CreateEntity("Label", &canvasEntity);
    auto& rect = label.Add<host::RectTransform>();
    rect.sizeDelta = {120, 100};
    auto& text = label.Add<host::Text>();
    text.text = "one two three four five six";
    text.fontSize = 16;
    text.color = {0, 1, 0, 1};
    text.alignment = host::TextAnchor::UpperCenter;
    Render();
    // The rectangle spans x 100..220, y 40..140; the text wraps into several 16 px lines from the top.
    EXPECT_EQ(Lit(0, 0, 100, kHeight) + Lit(220, 0, kWidth, kHeight), 0);
    // The first line takes the 16 rows below the top edge at 140 and the second the 16 below that.
    // Ink in both shows that the text wrapped.
    EXPECT_GT(Lit(100, 124, 220, 140), 40);
    EXPECT_GT(Lit(100, 108, 220, 124), 40);
    bool green = false;
    for (int x = 100; x < 220 && !green; ++x)
        for (int y = 124; y < 140 && !green; ++y) green = Near(At(x, y), kGreen, 30);
    EXPECT_TRUE(green);
}

TEST_F(TextRenderTest, TextIsLaidOutLineByLineAndWrappedAtSpaces) {
    using host::TextTextures;
    // Measures a text by its number of bytes, so that a wrap width counts characters in these
    // ASCII cases and no font is involved.
    auto chars = [](std::string_view s) { return static_cast<int>(s.size()); };
    struct Case {
        const char* text;
        int wrap;
        std::vector<std::string_view> lines;
    };
    // A wrap of 0 means no wrapping. A line may fill the width exactly, as "one two" does with 7;
    // a word longer than the width stays whole; the spaces at a break are dropped, even two of
    // them; and a final newline opens one more, empty line.
    const Case cases[] = {
        {"one", 0, {"one"}},
        {"a\nb\n", 0, {"a", "b", ""}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 3, {"one", "two", "three"}},
        {"unbreakable word", 4, {"unbreakable", "word"}},
        {"x  y", 1, {"x", "y"}},
    };
    // Reused from case to case, so Layout must replace what it holds. The views point into the
    // literals above, which outlive them.
    std::vector<std::string_view> lines;
    for (const Case& c : cases) {
        TextTextures::Layout(c.text, c.wrap, chars, lines);
        EXPECT_EQ(lines, c.lines) << c.text << " at " << c.wrap;
    }
}

TEST_F(SdlRenderBackendTest, AFrameIsSavedAsAPngThatReadsBack) {
    MainCamera();
    Sprite("red");
    Render();
    const auto file = assets / "frame.png";
    ASSERT_TRUE(host::PngFile::Save(image, file));
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, kWidth);
    EXPECT_EQ(s->h, kHeight);
    SDL_FreeSurface(s);
    testing_support::LogCapture log;
    // Missing folders are not created: Save reports failure and logs it. An image without pixels
    // is refused too.
    EXPECT_FALSE(host::PngFile::Save(image, assets / "no" / "such" / "folder.png"));
    EXPECT_FALSE(host::PngFile::Save(host::PixelImage{}, assets / "empty.png"));
    EXPECT_EQ(log.Count(host::LogLevel::Error, {"folder.png"}), 1);
}

}  // namespace
