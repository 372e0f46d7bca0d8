// The Skull's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// null renderer, the player's guns firing), timed only while one phase's cannon fires (the eyes
// in HoldTop, the head roaming in FreeMovement, the jaw in HoldBot; the steps between run
// untimed), beside the same arena without a boss. Read the ratio of the times; the counter gives
// the live enemy bullets, those of the phase before included.
#include "BossArena.hpp"

#include "bosses/Skull.hpp"
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "platform/bulletml/PatternEmitter.hpp"

namespace {

void BM_SkullFight(benchmark::State& state) {
    const int phase = static_cast<int>(state.range(0));
    bench_support::BossArena arena(phase < 0 ? std::string_view{} : content::kSkull,
                                   [](host::Entity& boss) { boss.Get<Health>()->health = 1e9f; });
    if (phase < 0) return arena.Run(state);
    const Skull& skull = *arena.boss->Get<Skull>();
    const host::PatternEmitter* cannon = skull.cannons[static_cast<std::size_t>(phase)];
    arena.Run(state, [cannon] { return !cannon->Ended(); });
}
// -1: the arena alone; while 0 the eyes (HoldTop), 1 the head (FreeMovement), 2 the jaw (HoldBot) fire.
BENCHMARK(BM_SkullFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
