// Marduk's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// drones, lasers, null renderer, the player's guns firing), each phase held, beside the same
// arena without a boss. The sectors are kept alive (and the core kept from the guns), so a phase
// goes on as long as the run: 0 Barrage with all three sectors (a turret each, drones), 1 Lasers
// (the three beams kept on), 2 Swarm (bursts of drones), 3 Barrage after one loss (two sectors,
// four turrets), 4 Barrage with one sector left (its two turrets raging, two drones a launch),
// 5 Core (the core's cannon). A swarm's burst is over in a second, so Swarm is not held but
// comes round every few seconds (the brief phases between run untimed), and only its steps are
// timed. Read the ratio of the times; the counter gives the live enemy
// bullets.
#include "BossArena.hpp"

#include "bosses/LaserSilo.hpp"
#include "bosses/Marduk.hpp"
#include "bosses/MardukFight.hpp"
#include "bosses/MardukSector.hpp"
#include "content/bosses/Marduk/MardukTemplate.hpp"
#include "bosses/MardukDrone.hpp"
#include "platform/physics/CircleCollider2D.hpp"

namespace {

constexpr float kHeld = 1e9f;
constexpr float kBrief = 0.05f;  // a phase passed through on the way to the held one
constexpr float kSwarm = 3;  // the swarm's turn: its burst and the drones' flight

void BM_MardukFight(benchmark::State& state) {
    const int held = static_cast<int>(state.range(0));
    auto setup = [held](host::Entity& boss) {
        MardukFight& fight = *boss.Get<MardukFight>();
        const Marduk& m = *boss.Get<Marduk>();
        boss.Get<host::CircleCollider2D>()->SetEnabled(false);  // the guns never end the core
        const bool barrage = held == 0 || held == 3 || held == 4;
        for (MardukFight::Phase& phase : fight.phases) {
            if (phase.name == "Barrage") phase.length = barrage ? kHeld : kBrief;
            if (phase.name == "Lasers") phase.length = held == 1 ? kHeld : kBrief;
            if (phase.name == "Swarm") phase.length = held == 2 ? kSwarm : kBrief;
        }
        for (host::Entity* sector : {m.sectorA, m.sectorB, m.sectorC}) {
            sector->Get<Health>()->health = kHeld;
            if (held == 1) sector->Get<MardukSector>()->laserSilo->Get<LaserSilo>()->fireTime = kHeld;
        }
        if (held == 3) m.sectorA->Get<Health>()->TakeDamage(2 * kHeld);
        if (held == 4) {
            m.sectorA->Get<Health>()->TakeDamage(2 * kHeld);
            m.sectorC->Get<Health>()->TakeDamage(2 * kHeld);
        }
        if (held == 5)
            for (host::Entity* sector : {m.sectorA, m.sectorB, m.sectorC}) sector->Get<Health>()->TakeDamage(2 * kHeld);
    };
    // A held Barrage starts at once; the others come after the first 12 s barrage.
    const float warmup = held == 0 || held >= 3 ? 10.0f : 20.0f;
    bench_support::BossArena arena(held < 0 ? std::string_view{} : content::kMarduk, setup, warmup);
    // Beyond bullets, the lasers' beams and the swarm's drones attack.
    auto attacks = [&arena] {
        double n = 0;
        for (host::Entity* root : arena.engine.scene()->Roots())
            for (host::Entity* e : root->SelfAndDescendants()) {
                if (!e->activeInHierarchy()) continue;
                if (const auto* silo = e->Get<LaserSilo>(); silo && silo->firing()) ++n;
                if (e->Get<MardukDrone>()) ++n;
            }
        return n;
    };
    std::function<bool()> timed;
    if (held == 2)
        timed = [&arena] { return arena.boss->Get<MardukFight>()->phaseName() == "Swarm"; };
    arena.Run(state, timed, attacks);
}
// -1: the arena alone; then the phase held, as above.
BENCHMARK(BM_MardukFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
