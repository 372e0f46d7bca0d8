#pragma once
// A boss's fight as data: a table of phases at the top of its template, played in order by
// one linear routine, again from the first after the last, for as long as the boss lives.
//
//   // name           move                     length  more  rest  shots {cannon, document}
//   {"TopDown",       &Spinner::SweepUpAndDown, 8,      0,    2.5f, {{{Spinner::Top, "patterns/..."}, ...}}},
//
// A phase's move is a member routine of the boss component that plays the phase from its
// row: it travels where it says (cannons silent), fires the row's shots, moves for `length`
// seconds, fires on for `more`, falls silent and rests for `rest`. Every number of a phase
// lives in its row, and what follows from them (a turn rate that fits the turns into the
// phase) is computed from the row, so a phase's length or document is one line of its table.
//
// PlayPhases announces each phase as it begins ("phase TopDown", through Boss::Announce) and
// awaits its move as a part of its own routine (see platform/time/Routine.hpp): the next phase
// begins in the step in which the move ends, as a chain of callbacks would.
#include "bosses/Boss.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Routine.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class PatternEmitter;
class Scene;
}

/// What one of a boss's cannons fires in a phase.
struct PhaseShot {
    /// Index of the cannon in the boss component's `cannons`; -1 marks an unused slot.
    int cannon = -1;
    /// Pattern document (resource path, "patterns/Skull_1").
    std::string_view document;
};

/// One row of a boss's phase table; `Fighter` is the boss component whose member is the move.
template <class Fighter>
struct BossPhase {
    /// The cannons of one phase, at most (unused slots keep cannon -1).
    static constexpr std::size_t kMaxShots = 4;
    using Move = host::Routine (Fighter::*)(const BossPhase&);

    /// Announced as "phase <name>" when the phase begins.
    std::string_view name;
    /// The member routine that plays the phase from this row.
    Move move = nullptr;
    /// Seconds of game time of the phase's move, its cannons firing.
    float length = 0;
    /// Seconds the cannons fire on after that, as a second stretch (what the boss does in it
    /// is the move's to say); 0 for none. Each stretch ends in the tick after its seconds have
    /// run out (see Boss), so 4 + 3 lasts a tick or two longer than 7 + 0.
    float more = 0;
    /// Seconds of silence that close the phase; 0 for none.
    float rest = 0;
    /// The cannons that fire in this phase and their documents, fired in this order.
    std::array<PhaseShot, kMaxShots> shots{};

    /// Seconds of the phase's firing: its move's stretch and the one after it.
    float firing() const { return length + more; }
};

/// Sets each shot's document on its cannon in `cannons` and runs it from its beginning, in the
/// order of `shots`. A shot whose cannon is not there is skipped with a warning naming `boss`.
void FireShots(std::string_view boss, std::span<host::PatternEmitter* const> cannons,
               std::span<const PhaseShot> shots);
/// Compiles the documents of `shots` now (see PatternManager::Prepare).
void PrepareShots(host::Scene& scene, std::span<const PhaseShot> shots);
/// Compiles every document of `phases` now, so that no phase loads one at its first fire (a
/// hitch mid-fight): a boss component calls it as it is created, in the frame that builds it.
template <class Fighter>
void PreparePhases(host::Scene& scene, const std::vector<BossPhase<Fighter>>& phases) {
    for (const BossPhase<Fighter>& p : phases) PrepareShots(scene, p.shots);
}
/// Stops the cannons of `shots`; bullets already fired fly on.
void StopShots(std::span<host::PatternEmitter* const> cannons, std::span<const PhaseShot> shots);

/// Plays `fighter.phases` (a std::vector of BossPhase<Fighter>, not changed while the fight
/// runs) from the one at index `fighter.phase`, setting `fighter.phase` to each phase as it
/// begins, for as long as the routine runs (it belongs to whoever starts it). A table whose
/// moves all end at once would loop inside one step: when a whole cycle took no time, it waits
/// for the next frame and logs that once. An empty table logs an error and ends.
template <class Fighter>
host::Routine PlayPhases(Boss& boss, Fighter& fighter) {
    const auto& phases = fighter.phases;
    if (phases.empty()) {
        host::Log::Error("Boss '" + boss.entity().name + "': no phases to play");
        co_return;
    }
    const std::size_t first = fighter.phase < phases.size() ? fighter.phase : 0;
    std::int64_t cycleFrame = -1;
    bool idleLogged = false;
    for (std::size_t i = first;; i = (i + 1) % phases.size()) {
        if (i == first) {
            if (boss.clock().frameCount == cycleFrame) {
                if (!idleLogged) host::Log::Warning("Boss '" + boss.entity().name + "': a whole cycle of phases took no time");
                idleLogged = true;
                co_await host::NextFrame{};
            }
            cycleFrame = boss.clock().frameCount;
        }
        const BossPhase<Fighter>& p = phases[i];
        fighter.phase = i;
        boss.Announce(std::string("phase ").append(p.name));
        if (p.move) co_await (fighter.*p.move)(p);
    }
}

/// The name of the phase at `fighter.phase` ("" when the table has none there).
template <class Fighter>
std::string_view CurrentPhase(const Fighter& fighter) {
    return fighter.phase < fighter.phases.size() ? fighter.phases[fighter.phase].name : std::string_view{};
}

/// The close most phases share, as a part of their move: the cannons fire on for `p.more`
/// seconds while the boss stands, then the row's shots fall silent and it rests `p.rest`.
template <class Fighter>
host::Routine FireOnThenRest(Boss& boss, std::span<host::PatternEmitter* const> cannons, const BossPhase<Fighter>& p) {
    co_await boss.Wait(p.more);
    StopShots(cannons, p.shots);
    co_await boss.Wait(p.rest);
}
