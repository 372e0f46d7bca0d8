// A frame of the level scene with 10,000 pattern bullets in flight (pooled bullet entities moved
// by the pattern engine, the physics step's bullet path, visibility and the null renderer's draw
// pass), against the same scene without bullets. Target: at most 4 ms for the frame with them.
// BM_LevelFrame/0 is the empty scene, BM_LevelFrame/10000 the crowded one.
#include "support/Smoke.hpp"

#include "constants/Scenes.hpp"
#include "content/Content.hpp"
#include "core/PrefsManager.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "platform/scene/Scene.hpp"
#include "services/Achievements.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// 100 rings of 100 slow bullets around a point right of the ship, one ring a step: they drift
// apart slowly and stay in view for the whole measurement.
constexpr const char* kCrowd = R"(<bulletml><action label="top"><repeat><times>100</times><action>
  <repeat><times>100</times><action><fire><direction type="sequence">3.6</direction>
    <speed>0.004 + $rand * 0.008</speed><bullet/></fire></action></repeat><wait>1</wait></action></repeat>
  </action></bulletml>)";

struct Level {
    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
    host::NullRenderBackend render;
    host::Random random{1};
    host::Engine engine;
    host::NullAudioBackend audio{&engine.clock()};
    host::DrawPass draw{render};

    explicit Level(int bullets) {
        host::Log::SetVerbose(false);
        engine.Service<PrefsManager>().Bind(&prefs);
        engine.Service<Achievements>().Bind(&services);
        render.recording = false;
        engine.Provide<host::Random>(&random);
        engine.Provide<host::RenderBackend>(&render);
        engine.Provide<host::AudioBackend>(&audio);
        engine.AddSystem(&draw);
        RegisterContent(engine);
        engine.LoadScene(std::string(k::Scenes::SCENE___TEST));
        for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
        if (bullets > 0) {
            host::Scene& scene = *engine.scene();
            auto& manager = scene.System<host::PatternManager>();
            manager.Define("bench/crowd", kCrowd);
            host::Entity& e = scene.CreateEntity("Emitter");
            e.SetPosition({3, 0, 0});
            auto& emitter = e.Add<host::PatternEmitter>();
            emitter.SetDocument("bench/crowd");
            emitter.Restart();
            while (!emitter.Ended()) engine.Frame(kFrame);
        }
        for (int i = 0; i < 60; ++i) engine.Frame(kFrame);  // warm: pools grown, caches filled
    }
    ~Level() {
        engine.RemoveSystem(&draw);
        if (engine.scene()) engine.scene()->Unload();
        engine.Service<PrefsManager>().Bind(nullptr);
        engine.Service<Achievements>().Bind(nullptr);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    auto& manager = level.engine.scene()->System<host::PatternManager>();
    for (auto _ : state) level.engine.Frame(kFrame);
    state.counters["bullets"] = static_cast<double>(manager.alive());
    state.counters["draws"] = static_cast<double>(level.render.drawCount());
    if (state.range(0) > 0) bench_support::RequireWork(state, manager.alive(), "bullet in flight");
    bench_support::RequireWork(state, static_cast<double>(level.render.drawCount()), "draw call");
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
