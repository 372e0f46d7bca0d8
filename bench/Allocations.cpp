// Allocations in steady play: the whole game headless with the autopilot (engine, game and
// timeline, as `starwake --level --headless --autopilot` runs it) for 60 s and for 120 s of
// game time; the difference, over the 3,600 frames between, is what a frame of play allocates
// once the level has warmed up. Spawns (a target ship made anew) are in it too.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "support/CountingAllocator.hpp"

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

void BM_AllocationsPerFrameInSteadyPlay(benchmark::State& state) {
    double perFrame = 0;
    for (auto _ : state) {
        const std::size_t shortRun = AllocationsOfARun(60);
        const std::size_t longRun = AllocationsOfARun(120);
        perFrame = (static_cast<double>(longRun) - static_cast<double>(shortRun)) / (60.0 * 60.0);
    }
    state.counters["allocations_per_frame"] = perFrame;
}
BENCHMARK(BM_AllocationsPerFrameInSteadyPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
