// The cost of building a whole wave at once (CreateWave at difficulty 1: 18 groups, some 150
// inactive ships made in one frame) beside one simulation step of the same arena, and the cost
// of that step with the wave's ships waiting (the driver counting them down). Read the ratios:
// a wave built in one frame should cost no more than a few steps.
#include "content/Content.hpp"
#include "content/LevelScene.hpp"
#include "content/LevelWaves.hpp"
#include "core/Difficulty.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/WavesControl.hpp"
#include "enemies/WavesDriver.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "player/FirstStart.hpp"
#include "services/Achievements.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr float kStep = 0.02f;

struct Arena {
    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
    host::NullRenderBackend render;
    host::Input input;
    host::NullAudioBackend audio;
    host::Random random{5};
    host::Engine engine;
    WavesControl* waves = nullptr;

    Arena() {
        PrefsManager::Bind(&prefs);
        Achievements::Bind(&services);
        PrefsManager::SetDifficulty(1.0f);
        engine.Provide<host::RenderBackend>(&render);
        engine.Provide<host::Input>(&input);
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        engine.RegisterScene("Waves", [](host::Scene& s) {
            s.CreateEntity("FirstStart").Add<FirstStart>();
            s.CreateEntity("Difficulty").Add<Difficulty>();
            BuildShipArena(s);
            BuildLevelWaves(s);
        });
        engine.LoadScene("Waves");
        engine.Frame(kStep);
        waves = engine.scene()->FindRoot("Waves")->Get<WavesControl>();
    }
    ~Arena() {
        engine.scene()->Unload();
        PrefsManager::Bind(nullptr);
        Achievements::Bind(nullptr);
    }
    /// Removes the ships of the last wave.
    void Clear() {
        for (ShipInWave& r : waves->shipsInWave())
            if (host::Entity* ship = r.prefab.Get()) engine.scene()->Destroy(*ship);
        engine.Frame(kStep);
    }
};

void BM_CreateWave(benchmark::State& state) {
    Arena arena;
    double ships = 0;
    for (auto _ : state) {
        arena.waves->CreateWave();
        state.PauseTiming();
        ships += static_cast<double>(arena.waves->shipsInWave().size());
        arena.Clear();
        state.ResumeTiming();
    }
    state.counters["ships"] = ships / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CreateWave)->Unit(benchmark::kMicrosecond);

/// One step of the arena in `waves`: without the driver (0), or with it counting a waiting
/// wave down (1).
void BM_StepBesideAWave(benchmark::State& state) {
    Arena arena;
    if (!state.range(0)) arena.waves->entity().Get<WavesDriver>()->SetEnabled(false);
    LevelEvents::UpdateLevelState(LevelStates::waves);
    for (auto _ : state) {
        arena.engine.Frame(kStep);
        state.PauseTiming();
        // Keep the wave waiting: no ship is released while the step is timed.
        for (ShipInWave& r : arena.waves->shipsInWave())
            if (r.shipSpawnTimestamp < 1) r.shipSpawnTimestamp = 30;
        state.ResumeTiming();
    }
    state.counters["ships"] = static_cast<double>(arena.waves->shipsInWave().size());
}
BENCHMARK(BM_StepBesideAWave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
