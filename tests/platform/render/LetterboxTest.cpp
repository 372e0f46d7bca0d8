// The play area in drawables of every shape, and the offscreen renderer drawing into it with
// black bars around.
#include "platform/render/Letterbox.hpp"
#include "platform/render/SdlRenderBackend.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Letterbox, BarsOnlyOutsideFourThirdsToTwentyOneNinths) {
    struct Case {
        host::ScreenSize drawable, area;
        int left, top, bottom;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, 0, 0, 0},     // 16:9
        {{1440, 1080}, {1440, 1080}, 0, 0, 0},   // 4:3 exactly
        {{2520, 1080}, {2520, 1080}, 0, 0, 0},   // 21:9 exactly
        {{1280, 240}, {560, 240}, 360, 0, 0},    // wider: bars left and right
        {{405, 720}, {405, 304}, 0, 208, 208},   // a phone upright: bars above and below
        {{1000, 1000}, {1000, 750}, 0, 125, 125},
        {{0, 0}, {0, 0}, 0, 0, 0},               // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawable.width) + "x" + std::to_string(c.drawable.height));
        const host::Letterbox box = host::Letterbox::Of(c.drawable);
        EXPECT_EQ(box.area, c.area);
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.top);
        EXPECT_EQ(box.bottom, c.bottom);
    }
}

TEST(Letterbox, TheRendererDrawsInThePlayAreaAndTheBarsStayBlack) {
    auto backend = host::SdlRenderBackend::Offscreen({1280, 240});
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->screenSize(), (host::ScreenSize{560, 240}));
    backend->BeginFrame(host::Color::White());
    backend->DrawRect({{10, 10}, {4, 4}, 0, {1, 0, 0, 1}});  // near the area's bottom-left corner
    backend->EndFrame();
    host::PixelImage image;
    ASSERT_TRUE(backend->ReadPixels(image));
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 240);
    auto pixel = [&](int x, int y) {  // from the top-left corner
        const std::size_t i = (static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4;
        return std::to_string(image.rgba[i]) + "," + std::to_string(image.rgba[i + 1]) + "," + std::to_string(image.rgba[i + 2]);
    };
    EXPECT_EQ(pixel(100, 120), "0,0,0");      // left bar
    EXPECT_EQ(pixel(1200, 120), "0,0,0");     // right bar
    EXPECT_EQ(pixel(640, 120), "255,255,255");  // the play area's clear colour
    EXPECT_EQ(pixel(370, 230), "255,0,0");    // the rectangle, 10 px into the area
}

}  // namespace
