// The menu scene. First: a fresh engine to the first drawn frame of the menu (content
// registered, the hangar built, one frame drawn), against the level scene's first frame in the
// same run. Second: one frame with the hangar alive (silhouettes, cars, parallax, the draw),
// against one frame of the level in play. Each is measured with the null renderer (the game's
// own cost), with SDL's offscreen software renderer at 1280x720 drawing every picture whole on
// the first frame, and with the same renderer making large pictures progressively as a window
// does (previews first, the full pictures on a worker thread). Read the menu/level ratios.
#include "support/Smoke.hpp"

#include "constants/Scenes.hpp"
#include "content/Content.hpp"
#include "core/PrefsManager.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "services/Achievements.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A game without a window: a fresh profile, silent audio, and the null renderer (range 1 = 0),
/// the SDL offscreen renderer with whole pictures from the first frame (1), or with a window's
/// progressive pictures (2: large ones start as previews while a worker draws them in full).
struct Game {
    explicit Game(std::int64_t renderer) {
        engine.Service<PrefsManager>().Bind(&prefs);
        engine.Service<Achievements>().Bind(&services);
        engine.Service<PrefsManager>().SetControlsSelected(true);  // the level goes straight into play
        if (renderer > 0) render = host::SdlRenderBackend::Offscreen({1280, 720}, renderer == 2);
        if (!render) render = std::make_unique<host::NullRenderBackend>();
        draw = std::make_unique<host::DrawPass>(*render);
        engine.Provide<host::RenderBackend>(render.get());
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        engine.Provide<host::VisualRandom>(&visualRandom);
        engine.AddSystem(draw.get());
        RegisterContent(engine);
    }
    ~Game() {
        if (engine.scene()) engine.scene()->Unload();
        engine.RemoveSystem(draw.get());
        engine.Service<PrefsManager>().Bind(nullptr);
        engine.Service<Achievements>().Bind(nullptr);
    }

    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
    host::Engine engine;
    host::InputSystem input{engine};
    host::NullAudioBackend audio;
    host::Random random{1};
    host::VisualRandom visualRandom{2};
    std::unique_ptr<host::RenderBackend> render;
    std::unique_ptr<host::DrawPass> draw;

    /// What the last frame drew: the null renderer's draw calls, or the sprites SDL put on the screen.
    double Drawn() const {
        if (const auto* sdl = dynamic_cast<const host::SdlRenderBackend*>(render.get()))
            return static_cast<double>(sdl->spritesDrawn());
        return static_cast<double>(static_cast<const host::NullRenderBackend&>(*render).drawCount());
    }
};

std::string_view SceneOf(const benchmark::State& state) {
    return state.range(0) == 0 ? k::Scenes::SCENE___MENU : k::Scenes::SCENE___TEST;
}

void Label(benchmark::State& state) {
    static constexpr const char* kRenderers[] = {", null renderer", ", SDL offscreen", ", SDL offscreen, progressive"};
    state.SetLabel(std::string(SceneOf(state)) + kRenderers[state.range(1)]);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    double drawn = 0;
    for (auto _ : state) {
        auto game = std::make_unique<Game>(state.range(1));
        game->engine.LoadScene(SceneOf(state));
        game->engine.Frame(kFrame);
        state.PauseTiming();  // taking the game down is not part of the start
        drawn = game->Drawn();
        game.reset();
        state.ResumeTiming();
    }
    Label(state);
    bench_support::RequireWork(state, drawn, "picture drawn on the first frame");
}
BENCHMARK(BM_StartToFirstFrame)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

void BM_Frame(benchmark::State& state) {
    Game game(state.range(1));
    game.engine.LoadScene(SceneOf(state));
    // Ten seconds: the hangar's trips are under way.
    for (int i = 0, n = bench_support::Length(600, 60); i < n; ++i) game.engine.Frame(kFrame);
    for (auto _ : state) game.engine.Frame(kFrame);
    Label(state);
    bench_support::RequireWork(state, game.Drawn(), "picture drawn");
}
BENCHMARK(BM_Frame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
