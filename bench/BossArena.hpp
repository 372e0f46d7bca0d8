#pragma once
// A boss fight for the benchmarks: the level's arena (ship, guns firing, pools, camera) at
// difficulty 1.0 with a null renderer and audio, the ship invulnerable, and optionally one boss
// placed on its fighting position so that its combat starts at once. `setup` runs on the boss
// entity after its first frame (to hold a phase, drop armour, make it immortal, ...); then the
// arena runs `warmup` seconds so the screen is full before the timing starts.
#include "GameArena.hpp"
#include "support/Smoke.hpp"

#include "platform/bulletml/PatternManager.hpp"
#include "platform/render/Camera.hpp"
#include "combat/Health.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

namespace bench_support {

struct BossArena : GameArena {
    host::Entity* boss = nullptr;

    /// An empty `bossTemplate`: the arena alone.
    BossArena(std::string_view bossTemplate, const std::function<void(host::Entity&)>& setup, float warmup = 10)
        : GameArena(1.0f) {
        Fight(LevelStates::boss);
        if (!bossTemplate.empty()) {
            const host::Vec3 at = host::Camera::Main(*engine.scene())->ViewportToWorldPoint({0.7f, 0.5f, 0});
            boss = engine.scene()->Instantiate(bossTemplate, at);
            engine.Frame(kStep);
            if (setup) setup(*boss);
        }
        for (int i = 0; i < static_cast<int>(warmup / kStep); ++i) engine.Frame(kStep);
    }

    /// Times one step per iteration; the counter gives the live enemy bullets. A boss whose steps
    /// show no bullet, nor any other attack that `attacks` counts after a step (beams, drones),
    /// fails the benchmark; the arena alone needs its ship. With `timed`,
    /// only steps that start while it holds are timed: the others run with the clock paused
    /// (to hold a boss's phase when its cycle moves on).
    void Run(benchmark::State& state, const std::function<bool()>& timed = {},
             const std::function<double()>& attacks = {}) {
        auto& manager = engine.scene()->System<host::PatternManager>();
        double bullets = 0, others = 0;
        for (auto _ : state) {
            if (timed && !timed()) {
                state.PauseTiming();
                while (!timed()) engine.Frame(kStep);
                state.ResumeTiming();
            }
            engine.Frame(kStep);
            bullets += manager.alive();
            if (attacks) {
                state.PauseTiming();
                others += attacks();
                state.ResumeTiming();
            }
        }
        state.counters["enemy_bullets"] = bullets / static_cast<double>(state.iterations());
        if (boss)
            bench_support::RequireWork(state, bullets + others, "enemy attack (bullet, beam, drone)");
        else
            bench_support::RequireWork(state, engine.scene()->FindWithTag("Player") ? 1 : 0, "ship in the arena");
    }
};

}  // namespace bench_support
