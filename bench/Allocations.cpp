// Allocations in steady play: the whole game headless with the autopilot (engine, game and
// timeline, as `starwake --level --headless --autopilot` runs it) for two lengths of game time;
// the difference over the frames between is what a frame of play allocates once the level has
// warmed up. Spawns (a wave's ships made anew) and the timeline's lines are in it too.
//   - allocations_per_frame: 60 s against 120 s. At the new profile's difficulty the boss comes
//     at 64 s, so this window is mostly its fight.
//   - steady_allocations_per_frame: 20 s against 50 s, both inside the first level's waves.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "support/CountingAllocator.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::size_t AllocationsOfARun(int seconds) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("starwake-alloc-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const CommandLine cl = CommandLine::Parse(
        {"--level", "--headless", "--autopilot", "--seconds", std::to_string(seconds), "--data-dir", dir.string()});
    std::FILE* out = std::fopen("/dev/null", "w");
    const std::size_t before = testing_support::AllocationCount();
    Game::Run(cl, out);
    const std::size_t made = testing_support::AllocationCount() - before;
    std::fclose(out);
    std::filesystem::remove_all(dir);
    return made;
}

double PerFrameBetween(int shortSeconds, int longSeconds) {
    const std::size_t shortRun = AllocationsOfARun(shortSeconds);
    const std::size_t longRun = AllocationsOfARun(longSeconds);
    return (static_cast<double>(longRun) - static_cast<double>(shortRun)) / (60.0 * (longSeconds - shortSeconds));
}

void BM_AllocationsPerFrameInSteadyPlay(benchmark::State& state) {
    double perFrame = 0, steady = 0;
    std::size_t shortRun = 0;
    const int seconds = bench_support::Length(60, 5);
    for (auto _ : state) {
        shortRun = AllocationsOfARun(seconds);
        perFrame = (static_cast<double>(AllocationsOfARun(2 * seconds)) - static_cast<double>(shortRun)) / (seconds * 60.0);
        steady = PerFrameBetween(bench_support::Length(20, 2), bench_support::Length(50, 5));
    }
    state.counters["allocations_per_frame"] = perFrame;
    state.counters["steady_allocations_per_frame"] = steady;
    bench_support::RequireWork(state, static_cast<double>(shortRun), "allocation in a whole run (did it play?)");
}
BENCHMARK(BM_AllocationsPerFrameInSteadyPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
