#pragma once
// An engine with one empty scene drawn offscreen by the SDL back end (software renderer, no
// display needed) at 320x180 pixels, and an assets folder of its own holding small test
// sprites: solid squares, a disc and a picture whose left half is red and right half green.
// With MainCamera() (orthographic size 5) a world unit is 18 pixels and the origin sits at
// pixel (160, 90).
#include "platform/render/Camera.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/Entity.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace testing_support {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};
inline bool Near(Rgba x, Rgba y, int tolerance = 6) {
    auto close = [&](int p, int q) { return p - q <= tolerance && q - p <= tolerance; };
    return close(x.r, y.r) && close(x.g, y.g) && close(x.b, y.b);
}

class OffscreenFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 320, kHeight = 180;

    OffscreenFixture() {
        WriteSprite("red", R"(<rect width="100" height="100" fill="#ff0000"/>)");
        WriteSprite("blue", R"(<rect width="100" height="100" fill="#0000ff"/>)");
        WriteSprite("white", R"(<rect width="100" height="100" fill="#ffffff"/>)");
        WriteSprite("disc", R"(<circle cx="50" cy="50" r="50" fill="#ff0000"/>)");
        WriteSprite("halves", R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#00ff00"/>)");
        host::Resources::SetRoot(assets.path());
        backend = host::SdlRenderBackend::Offscreen({kWidth, kHeight});
        draw = std::make_unique<host::DrawPass>(*backend);
        engine.Provide<host::RenderBackend>(backend.get());
        engine.Provide<host::VisualRandom>(&visualRandom);
        engine.AddSystem(draw.get());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine.RemoveSystem(draw.get());
        engine.Provide<host::RenderBackend>(nullptr);
        host::Resources::SetRoot({});
    }

    /// sprites/<name>.svg, 100 x 100 viewBox units, with `body` inside the root element.
    void WriteSprite(const std::string& name, const std::string& body) {
        std::filesystem::create_directories(assets / "sprites");
        std::ofstream(assets / "sprites" / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)" << body
            << "</svg>";
    }

    host::Camera& MainCamera(host::Color background = host::Color::Black()) {
        host::Entity& e = scene().CreateEntity("Main Camera");
        e.tag = "MainCamera";
        e.localPosition = {0, 0, -10};
        auto& camera = e.Add<host::Camera>();
        camera.orthographicSize = 5;
        camera.backgroundColor = background;
        return camera;
    }

    /// Draws a frame and reads it back.
    void Render() {
        Frames(1);
        ASSERT_TRUE(backend->ReadPixels(image));
    }
    /// The pixel at screen (x, y), (0, 0) bottom-left, of the last Render.
    Rgba At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
    }
    /// The pixel at a world point.
    Rgba AtWorld(float x, float y) const {
        return At(static_cast<int>(160 + x * 18), static_cast<int>(90 + y * 18));
    }

    TempDir assets;
    host::VisualRandom visualRandom{7};
    std::unique_ptr<host::SdlRenderBackend> backend;
    std::unique_ptr<host::DrawPass> draw;
    host::PixelImage image;
};

}  // namespace testing_support
