// The whole game headless with the autopilot, as `starwake --level --headless --autopilot
// --seconds S` runs it, at 60, 600 and 3,600 s of game time. The figure to read is the cost
// per game second (ms_per_game_second): it should stay flat as the run grows; times_real_time
// is game seconds per wall second (the goal: at least 300). The last case is a crowded level:
// 600 s at difficulty 0.5 (the second argument, in hundredths; 0 keeps a new profile's).
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

void BM_HeadlessGame(benchmark::State& state) {
    const auto seconds = static_cast<double>(bench_support::Length<std::int64_t>(state.range(0), 5));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("starwake-bench-" + std::to_string(::getpid()));
    double total = 0, timeline = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::vector<std::string> args = {"--level",   "--headless", "--autopilot", "--seconds",
                                         std::to_string(seconds), "--data-dir", dir.string()};
        if (state.range(1) > 0) args.insert(args.end(), {"--difficulty", std::to_string(state.range(1) / 100.0)});
        const CommandLine cl = CommandLine::Parse(args);
        std::FILE* out = std::tmpfile();  // the timeline: a run that played tells of it
        const auto start = std::chrono::steady_clock::now();
        const int exitCode = Game::Run(cl, out);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        timeline = static_cast<double>(std::ftell(out));
        std::fclose(out);
        if (exitCode != 0) state.SkipWithError(("the game exited with " + std::to_string(exitCode)).c_str());
    }
    std::filesystem::remove_all(dir);
    const double msPerGameSecond = total / static_cast<double>(state.iterations()) / seconds;
    state.counters["ms_per_game_second"] = msPerGameSecond;
    state.counters["times_real_time"] = 1000.0 / msPerGameSecond;
    bench_support::RequireWork(state, timeline, "line in the run's timeline");
}
BENCHMARK(BM_HeadlessGame)
    ->Args({60, 0})
    ->Args({600, 0})
    ->Args({3600, 0})
    ->Args({600, 50})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
