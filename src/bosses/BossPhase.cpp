/*
 * Plays a phase's row of shots on the boss's cannons and keeps no state between calls: documents
 * are compiled ahead, set and started when the phase fires, and stopped at its end, each shot
 * finding its cannon by index.
 */
#include "bosses/BossPhase.hpp"

#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"

#include <string>

namespace {

// Null stands alike for an unused slot, an index past the end and an empty entry, so callers need
// one check.
host::PatternEmitter* CannonOf(std::span<host::PatternEmitter* const> cannons, const PhaseShot& shot) {
    if (shot.cannon < 0 || static_cast<std::size_t>(shot.cannon) >= cannons.size()) return nullptr;
    return cannons[static_cast<std::size_t>(shot.cannon)];
}

}  // namespace

void FireShots(std::string_view boss, std::span<host::PatternEmitter* const> cannons,
               std::span<const PhaseShot> shots) {
    for (const PhaseShot& shot : shots) {
        if (shot.cannon < 0) continue;  // an unused slot
        host::PatternEmitter* cannon = CannonOf(cannons, shot);
        // With six cannons, a shot for index 6 ends here, and the row's later shots still fire.
        if (!cannon) {
            host::Log::Warning("Boss '" + std::string(boss) + "': no cannon " + std::to_string(shot.cannon) + " to fire " +
                               std::string(shot.document));
            continue;
        }
        cannon->SetDocument(shot.document);
        cannon->Restart();
    }
}

void PrepareShots(host::Scene& scene, std::span<const PhaseShot> shots) {
    for (const PhaseShot& shot : shots)
        if (shot.cannon >= 0) host::PatternManager::Prepare(scene, shot.document);
}

void StopShots(std::span<host::PatternEmitter* const> cannons, std::span<const PhaseShot> shots) {
    for (const PhaseShot& shot : shots)
        if (host::PatternEmitter* cannon = CannonOf(cannons, shot)) cannon->Stop();
}
