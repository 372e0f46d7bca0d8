// Allocations in steady play: the whole game headless with the autopilot (engine, game and
// timeline, as `starwake --level --headless --autopilot` runs it) for two lengths of game time;
// the difference over the frames between is what a frame of play allocates once the level has
// warmed up. Spawns (a wave's ships made anew) and the timeline's lines are in it too.
//   - allocations_per_frame: 60 s against 120 s. At the new profile's difficulty the boss comes
//     at 64 s, so this window is mostly its fight.
//   - steady_allocations_per_frame: 20 s against 50 s, both inside the first level's waves.
// BM_AllocationsOutsideSpawnFrames plays one run of 120 s and counts each frame's allocations,
// leaving out the frames that built a template (a ship, a wave, a rock, a boss, a pool's new
// copy) or loaded a scene: what play costs when nothing is spawned. Later frames that only use
// what was spawned (first frames, first activations) are counted.
//   - outside_spawns_per_frame: its frames from 60 s to 120 s; spawn_frames_share: the share of
//     the frames there that spawned.
//   - steady_outside_spawns_per_frame and steady_spawn_frames_share: the same from 20 s to 50 s.
#include "app/CommandLine.hpp"
#include "app/Game.hpp"
#include "app/GameFrames.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Scene.hpp"
#include "support/CountingAllocator.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::size_t AllocationsOfARun(int seconds, const Game::Driver& drive = {}) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("starwake-alloc-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const CommandLine cl = CommandLine::Parse(
        {"--level", "--headless", "--autopilot", "--seconds", std::to_string(seconds), "--data-dir", dir.string()});
    std::FILE* out = std::fopen("/dev/null", "w");
    const std::size_t before = testing_support::AllocationCount();
    Game::Run(cl, out, drive);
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

/// The frames of a span of game time: those that spawned, and the allocations of the others.
struct Window {
    double from, to;  // seconds of game time at the frame's start
    std::size_t frames = 0, spawnFrames = 0, allocations = 0;
    double PerFrame() const { return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0; }
    double SpawnShare() const {
        const std::size_t all = frames + spawnFrames;
        return all ? static_cast<double>(spawnFrames) / static_cast<double>(all) : 0;
    }
};

void BM_AllocationsOutsideSpawnFrames(benchmark::State& state) {
    const int seconds = bench_support::Length(120, 10);
    Window windows[] = {{seconds / 6.0, seconds * 5 / 12.0}, {seconds / 2.0, static_cast<double>(seconds)}};
    const Game::Driver drive = [&windows](host::FrameLoop& loop) {
        const host::Engine& engine = dynamic_cast<GameFrames&>(loop).engine();
        for (bool more = true; more;) {
            const host::Scene* scene = engine.scene();
            const std::uint64_t built = scene ? scene->templatesBuilt() : 0;
            const double at = engine.clock().time;
            const std::size_t before = testing_support::AllocationCount();
            more = loop.RunOneFrame();
            const std::size_t made = testing_support::AllocationCount() - before;
            const bool spawned = engine.scene() != scene || (scene && scene->templatesBuilt() != built);
            for (Window& w : windows) {
                if (at < w.from || at >= w.to) continue;
                if (spawned) {
                    ++w.spawnFrames;
                } else {
                    ++w.frames;
                    w.allocations += made;
                }
            }
        }
    };
    for (auto _ : state) {
        for (Window& w : windows) w.frames = w.spawnFrames = w.allocations = 0;
        AllocationsOfARun(seconds, drive);
    }
    state.counters["steady_outside_spawns_per_frame"] = windows[0].PerFrame();
    state.counters["steady_spawn_frames_share"] = windows[0].SpawnShare();
    state.counters["outside_spawns_per_frame"] = windows[1].PerFrame();
    state.counters["spawn_frames_share"] = windows[1].SpawnShare();
    bench_support::RequireWork(state, static_cast<double>(windows[0].frames + windows[1].frames), "frame without a spawn");
}
BENCHMARK(BM_AllocationsOutsideSpawnFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
