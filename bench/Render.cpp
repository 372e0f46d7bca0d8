// Drawing a frame of 5,000 enemy bullets of one kind (0.24 units, 17 px at 720 px high) on the
// offscreen software renderer, two ways in the same run:
//   - through the renderer: the scene's sprite renderers, the draw pass (view test, sorting by
//     layer and order, screen placement) and the SDL back end (texture cache, tint);
//   - a bare loop of SDL texture copies of the same picture to the same places.
// Both clear the frame first and present it at the end. BM_RenderRatio runs both frame for frame,
// interleaved, and reports renderer_ms, bare_ms and ratio = renderer / bare; the target is a
// ratio below 1.5. Each side counts the sprites it put on the screen; a frame that shows none
// fails the benchmark.
#include "support/Smoke.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/render/Camera.hpp"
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
constexpr float kPixelsPerUnit = 72;  // 720 px for the camera's 10 units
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
            camera.Add<host::Camera>().orthographicSize = 5;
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

private:
    host::Engine engine_;
    std::unique_ptr<host::SdlRenderBackend> backend_;
    host::DrawPass draw_;
};

class BareFrame {
public:
    BareFrame() : backend_(Offscreen()) {
        const float size = kBulletSize * kPixelsPerUnit;
        texture_ = backend_->sprites().Picture(host::SpriteId::Of(kSprite), {size, size}).texture;
        for (host::Vec2 p : Positions()) {
            const float cx = 640 + p.x * kPixelsPerUnit, cy = 360 - p.y * kPixelsPerUnit;
            rects_.push_back({cx - size / 2, cy - size / 2, size, size});
        }
    }
    /// Draws a frame; returns the sprites it put on the screen (none without the picture).
    std::size_t Draw() {
        SDL_Renderer* r = backend_->renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        std::size_t drawn = 0;
        if (texture_)
            for (const SDL_FRect& rect : rects_) drawn += SDL_RenderCopyF(r, texture_, nullptr, &rect) == 0;
        SDL_RenderPresent(r);
        return drawn;
    }

private:
    std::unique_ptr<host::SdlRenderBackend> backend_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_FRect> rects_;
};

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
