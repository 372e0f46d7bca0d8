// The Gate's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// null renderer, the player's guns firing), with the shield kept down so the core turret fires
// beside the phase's pair and the two body turrets; beside the same arena without a boss. Only
// the steps of the named phase are timed: the others of the 74 s cycle run with the clock
// paused. Read the ratio of the times; the counter gives the live enemy bullets.
#include "BossArena.hpp"

#include "bosses/Gate.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"

namespace {

void BM_GateFight(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    Gate* gate = nullptr;
    bench_support::BossArena arena(phase < 0 ? std::string_view{} : content::kGate, [&gate](host::Entity& boss) {
        gate = boss.Get<Gate>();
        gate->shieldDownTime = 1e9f;  // the core fires throughout
        boss.Get<Health>()->health = 1e9f;
        gate->reactorTopHealth->entity().SetActive(false);
        gate->reactorBotHealth->entity().SetActive(false);
    });
    if (!gate) return arena.Run(state);
    arena.Run(state, [gate, phase] { return static_cast<int>(gate->phase) == phase; });
}
// -1: the arena alone; the steps of 0 TurretFire, 1 ReactorFire, 2 TurretFireAimed.
BENCHMARK(BM_GateFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
