// The Spinner's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// null renderer, the player's guns firing), timed only while its cannons fire in one phase (the
// sweep of TopDown, the roam of FreeMovement, the centre held in HoldCenter; the steps between
// run untimed), beside the same arena without a boss. Read the ratio of the times; the counter
// gives the live enemy bullets, those of the phase before included.
#include "BossArena.hpp"

#include "bosses/Spinner.hpp"
#include "content/bosses/Spinner/SpinnerTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"

namespace {

void BM_SpinnerFight(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    bench_support::BossArena arena(phase < 0 ? std::string_view{} : content::kSpinner,
                                   [](host::Entity& boss) { boss.Get<Health>()->health = 1e9f; });
    if (phase < 0) return arena.Run(state);
    const Spinner& spinner = *arena.boss->Get<Spinner>();
    const auto wanted = static_cast<std::size_t>(phase);
    arena.Run(state, [&spinner, wanted] { return spinner.phase == wanted && !spinner.cannons[Spinner::Top]->Ended(); });
}
// -1: the arena alone; while the cannons fire in 0 TopDown, 1 FreeMovement, 2 HoldCenter.
BENCHMARK(BM_SpinnerFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
