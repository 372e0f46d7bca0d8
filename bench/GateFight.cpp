// The Gate's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// null renderer, the player's guns firing), with the shield kept down so the core turret fires
// beside the phase's pair and the two body turrets; beside the same arena without a boss. Each
// run starts 10 s into a phase; a long run goes on through the 74 s cycle, so short runs
// (--benchmark_min_time=0.1, about 5000 steps) show the phase itself. Read the ratio of the
// times; the counter gives the live enemy bullets.
#include "BossArena.hpp"

#include "bosses/Gate.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"

namespace {

void BM_GateFight(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    bench_support::BossArena arena(phase < 0 ? std::string_view{} : content::kGate, [phase](host::Entity& boss) {
        Gate& gate = *boss.Get<Gate>();
        gate.phase = static_cast<Gate::Phase>(phase);
        gate.shieldDownTime = 1e9f;  // the core fires throughout
        boss.Get<Health>()->health = 1e9f;
        gate.reactorTopHealth->entity().SetActive(false);
        gate.reactorBotHealth->entity().SetActive(false);
    });
    arena.Run(state);
}
// -1: the arena alone; starting in 0 TurretFire, 1 ReactorFire, 2 TurretFireAimed.
BENCHMARK(BM_GateFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
