// Drawing a frame of 5,000 enemy bullets of one kind (0.24 units, 17.28 px at 720 px high) on
// the offscreen software renderer, two ways in the same run:
//   - through the renderer: the scene's sprite renderers, the draw pass (view test, sorting by
//     layer and order, screen placement) and the SDL back end (texture cache, tint);
//   - a bare loop of SDL texture copies of the same pixels: the rectangles the renderer puts each
//     bullet on (its edges on the nearest pixel boundaries, so 17 or 18 pixels a side), each
//     with the picture made at that size, in the same order and blend.
// Both clear the frame first and present it at the end. BM_RenderRatio runs both frame for frame,
// interleaved, and reports renderer_ms, bare_ms and ratio = renderer / bare; the goal is a
// ratio of 1.10 or less. Each side counts the sprites it put on the screen; a frame that shows none
// fails the benchmark, and so do two sides whose frames differ in any pixel (then the ratio
// would compare different work).
#include "support/Smoke.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/math/Round.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kBullets = 5000;
constexpr host::ScreenSize kScreen{1280, 720};
constexpr float kBulletSize = 0.24f;  // world units
constexpr float kOrthographicSize = 5;  // the camera sees 10 units high
constexpr const char* kSprite = "enemy_bullet_orb";  // a bullet kind of that size

/// Bullet positions in world units, spread over the view (17.8 x 10 units).
std::vector<host::Vec2> Positions() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.8f, 8.8f), y(-4.9f, 4.9f);
    std::vector<host::Vec2> out(kBullets);
    for (host::Vec2& p : out) p = {x(rng), y(rng)};
    return out;
}

std::unique_ptr<host::SdlRenderBackend> Offscreen() {
    auto backend = host::SdlRenderBackend::Offscreen(kScreen);
    if (!backend) {
        std::fprintf(stderr, "bench_Render: no offscreen renderer\n");
        std::exit(1);
    }
    return backend;
}

class RendererFrame {
public:
    RendererFrame() : backend_(Offscreen()), draw_(*backend_) {
        engine_.Provide<host::RenderBackend>(backend_.get());
        engine_.RegisterScene("Bullets", [](host::Scene& scene) {
            host::Entity& camera = scene.CreateEntity("Main Camera");
            camera.tag = "MainCamera";
            camera.localPosition = {0, 0, -10};
            camera.Add<host::Camera>().orthographicSize = kOrthographicSize;
            for (host::Vec2 p : Positions()) {
                host::Entity& e = scene.CreateEntity("Enemy bullet");
                e.localPosition = {p.x, p.y, 0};
                auto& sprite = e.Add<host::SpriteRenderer>();
                sprite.SetSprite(kSprite);
                sprite.size = {kBulletSize, kBulletSize};
                sprite.SetSortingLayer("AMMO");
            }
        });
        engine_.LoadScene("Bullets");
        engine_.Frame(1.0f / 60);  // activation
    }
    ~RendererFrame() {
        engine_.scene()->Unload();
        engine_.Provide<host::RenderBackend>(nullptr);
    }
    /// Draws a frame; returns the sprites it put on the screen.
    std::size_t Draw() {
        draw_.Draw(engine_.scene());
        return backend_->spritesDrawn();
    }
    bool ReadPixels(host::PixelImage& out) const { return backend_->ReadPixels(out); }

private:
    host::Engine engine_;
    std::unique_ptr<host::SdlRenderBackend> backend_;
    host::DrawPass draw_;
};

class BareFrame {
public:
    BareFrame() : backend_(Offscreen()) {
        // Where the renderer puts each bullet: its centre through the same view, its edges on
        // the nearest pixel boundaries (halves up), and the picture made at that size.
        const host::CameraView view({0, 0, -10}, 0, kOrthographicSize, kScreen);
        const float size = kBulletSize * view.pixelsPerUnit();
        for (host::Vec2 p : Positions()) {
            const host::Vec2 c = view.WorldToScreen(p);
            const float left = c.x - size * 0.5f, top = static_cast<float>(kScreen.height) - c.y - size * 0.5f;
            const float x0 = host::Floor(left + 0.5f), x1 = host::Floor(left + size + 0.5f);
            const float y0 = host::Floor(top + 0.5f), y1 = host::Floor(top + size + 0.5f);
            const host::Vec2 pixels{x1 - x0, y1 - y0};
            SDL_Texture* texture = backend_->sprites().Picture(host::SpriteId::Of(kSprite), pixels).texture;
            if (!texture) continue;
            copies_.push_back({texture, {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(pixels.x),
                                         static_cast<int>(pixels.y)}});
        }
    }
    /// Draws a frame; returns the sprites it put on the screen (none without the picture).
    std::size_t Draw() {
        SDL_Renderer* r = backend_->renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        std::size_t drawn = 0;
        for (const Copy& c : copies_) drawn += SDL_RenderCopy(r, c.texture, nullptr, &c.rect) == 0;
        SDL_RenderPresent(r);
        return drawn;
    }
    bool ReadPixels(host::PixelImage& out) const { return backend_->ReadPixels(out); }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect rect;
    };
    std::unique_ptr<host::SdlRenderBackend> backend_;
    std::vector<Copy> copies_;
};

/// True when the last frames of the two sides are the same picture.
bool SamePixels(const RendererFrame& renderer, const BareFrame& bare) {
    host::PixelImage a, b;
    return renderer.ReadPixels(a) && bare.ReadPixels(b) && a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

template <class F>
void BM_Frame(benchmark::State& state) {
    F frame;
    std::size_t drawn = frame.Draw();
    for (auto _ : state) drawn = frame.Draw();
    state.counters["sprites/s"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kIsIterationInvariantRate);
    bench_support::RequireWork(state, static_cast<double>(drawn), "sprite drawn");
}
void BM_RendererFrame(benchmark::State& state) { BM_Frame<RendererFrame>(state); }
void BM_BareCopies(benchmark::State& state) { BM_Frame<BareFrame>(state); }
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCopies)->Unit(benchmark::kMillisecond);

// Both frame for frame in the same iterations, so that load from elsewhere on the machine falls
// on both alike.
void BM_RenderRatio(benchmark::State& state) {
    RendererFrame renderer;
    BareFrame bare;
    std::size_t rendererDrawn = renderer.Draw(), bareDrawn = bare.Draw();
    if (!SamePixels(renderer, bare)) {
        state.SkipWithError("the renderer and the bare loop drew different pixels");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration rendererTime{}, bareTime{};
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        rendererDrawn = renderer.Draw();
        const auto t1 = Clock::now();
        bareDrawn = bare.Draw();
        const auto t2 = Clock::now();
        rendererTime += t1 - t0;
        bareTime += t2 - t1;
        ++frames;
    }
    const double rendererMs = std::chrono::duration<double, std::milli>(rendererTime).count() / static_cast<double>(frames);
    const double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / static_cast<double>(frames);
    state.counters["renderer_ms"] = rendererMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = rendererMs / bareMs;
    state.counters["sprites"] = static_cast<double>(rendererDrawn);
    bench_support::RequireWork(state, static_cast<double>(std::min(rendererDrawn, bareDrawn)), "sprite drawn");
    if (rendererDrawn != bareDrawn) state.SkipWithError("the renderer and the bare loop drew different numbers of sprites");
}
BENCHMARK(BM_RenderRatio)->Unit(benchmark::kMillisecond)->MinTime(bench_support::MinTime(3));

}  // namespace
