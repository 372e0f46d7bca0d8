// Shamash's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// null renderer, the player's guns firing), timed only during one phase (the roam of
// FreeMovement with the core cannon firing, the bounces of Arkanoid with the bullets of the
// roam still flying, the barrel's fire in Aiming; the steps between run untimed), beside the
// same arena without a boss. Read the ratio of the times; the counter gives the live enemy
// bullets, those of the phase before included.
#include "BossArena.hpp"

#include "bosses/Shamash.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"

namespace {

void BM_ShamashFight(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    bench_support::BossArena arena(phase < 0 ? std::string_view{} : content::kShamash,
                                   [](host::Entity& boss) { boss.Get<Health>()->health = 1e9f; });
    if (phase < 0) return arena.Run(state);
    const Shamash& shamash = *arena.boss->Get<Shamash>();
    const auto wanted = static_cast<std::size_t>(phase);
    arena.Run(state, [&shamash, wanted] { return shamash.phase == wanted; });
}
// -1: the arena alone; during 0 FreeMovement, 1 Arkanoid, 2 Aiming.
BENCHMARK(BM_ShamashFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
