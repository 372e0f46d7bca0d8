// The cost of building a whole wave at once (CreateWave at difficulty 1: 18 groups, some 150
// inactive ships made in one frame) beside one simulation step of the same arena, and the cost
// of that step with the wave's ships waiting (the driver counting them down). Read the ratios:
// a wave built in one frame should cost no more than a few steps.
#include "GameArena.hpp"
#include "support/Smoke.hpp"

#include "content/LevelWaves.hpp"
#include "core/LevelEvents.hpp"
#include "enemies/WavesControl.hpp"
#include "enemies/WavesDriver.hpp"

#include <benchmark/benchmark.h>

namespace {

using bench_support::kStep;

struct Arena : bench_support::GameArena {
    WavesControl* waves = nullptr;

    Arena() : GameArena(1.0f, BuildLevelWaves) { waves = engine.scene()->FindRoot("Waves")->Get<WavesControl>(); }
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
    bench_support::RequireWork(state, ships, "ship in the wave");
}
BENCHMARK(BM_CreateWave)->Unit(benchmark::kMicrosecond);

/// One step of the arena in `waves`: without the driver (0), or with it counting a waiting
/// wave down (1).
void BM_StepBesideAWave(benchmark::State& state) {
    Arena arena;
    if (!state.range(0)) arena.waves->entity().Get<WavesDriver>()->SetEnabled(false);
    arena.engine.Service<LevelEvents>().UpdateLevelState(LevelStates::waves);
    for (auto _ : state) {
        arena.engine.Frame(kStep);
        state.PauseTiming();
        // Keep the wave waiting: no ship is released while the step is timed.
        for (ShipInWave& r : arena.waves->shipsInWave())
            if (r.shipSpawnTimestamp < 1) r.shipSpawnTimestamp = 30;
        state.ResumeTiming();
    }
    state.counters["ships"] = static_cast<double>(arena.waves->shipsInWave().size());
    if (state.range(0)) bench_support::RequireWork(state, state.counters["ships"], "ship waiting in the wave");
}
BENCHMARK(BM_StepBesideAWave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
