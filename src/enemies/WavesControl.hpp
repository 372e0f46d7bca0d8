#pragma once
// The wave builder. CreateWave builds a whole wave at once: it announces it in the notification
// banner ("Waves left:12", or "Final wave!"), then makes 8 + 10 x difficulty groups of ships
// allowed at the difficulty, every ship an inactive copy at its group's entry point (just beyond
// the right, top or bottom edge of the view) with a release time, an attack flag and a flight
// direction. The records follow the ships' deaths (EventManager.OnObjectDestroyedByPlayer, which
// also reports ships that left the view alive) and WaveIsFinished says when all have flown.
//
// The builder releases nothing itself: a driver counts the records down each frame (ReadyToSpawn)
// and activates the due ones; WavesDriver does so in the level's `waves` state.
// Random draws come from the gameplay generator.
#include "core/Event.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/ShipInWave.hpp"
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class WavesControl : public host::Component {
public:
    enum class WaveStates : std::int32_t { Idle = 0, Initializing = 1, InProgress = 2, Finished = 3 };

    /// The patterns' difficulty (the stored difficulty, 0 to 1), taken before the first frame.
    float gameDifficulty = 0;
    /// The ship templates a wave may use; each carries an Enemy.
    std::vector<std::string> npcs;
    /// Set to InProgress by CreateWave; nothing else changes it.
    WaveStates state = WaveStates::Idle;

    /// The diagnostic taps of this class, one set per engine: Service<WavesControl::Taps>().
    struct Taps {
        /// A wave built (its groups and ships) or found finished (groups 0, ships it had). A
        /// diagnostic tap for the headless timeline; no game rule listens to it.
        EventOf<void(bool finished, int groups, int ships)> OnWaveNews;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// The banner: "Waves left:" and the number without a space, or "Final wave!" at 1 or less.
    void AnnounceWavesLeft() const;
    /// Announces and builds one wave, forgetting the records of the last one (its ships that
    /// were never released stay in the scene, inactive).
    void CreateWave();
    /// CreateWave without the announcement, for a driver whose banner already shows the count.
    void BuildWave();
    /// Adds one group: GetGroupSize copies of `shipToSpawn` at one entry point, due 0.2 s apart
    /// from 0.2 s after `shipSpawnTimestamp`.
    void CreateShipsGroup(float shipSpawnTimestamp, const std::string& shipToSpawn);
    /// A template of `npcs` whose class is allowed at the difficulty: fighters always, frigates
    /// above 0.1, cruisers above 0.2, turrets never. "" when there is none (the first time
    /// with a warning).
    std::string GetRandomAllowedShip();
    /// The group size of a template's class at the difficulty; 0 for an unknown template.
    int GetGroupSize(const std::string& shipArchetypeToSpawn);
    /// True with probability 1 - 10 x difficulty (always at 0, never above 0.1).
    bool WillAttackBasedOnDifficulty();
    /// Retires every record of `deadShip`; `arg` (by the player or not) is not used.
    void DeactivateDeadShip(host::Entity* deadShip, bool arg);
    /// Every record released and dead (also true for an empty wave); logs "Wave is finished"
    /// when it answers true.
    bool WaveIsFinished();

    /// The number the next announcement shows (the level's waves left, set by the driver).
    void SetWavesLeftInThisLevel(int waves) { wavesLeftInThisLevel_ = waves; }
    int wavesLeftInThisLevel() const { return wavesLeftInThisLevel_; }
    /// The records of the current wave, in creation order.
    std::span<ShipInWave> shipsInWave() { return shipsInWave_; }

private:
    /// The class of a template's Enemy, read once from a copy built for the purpose (a template
    /// is a recipe); false when the template is unknown or carries no Enemy.
    bool TypeOf(const std::string& templateName, Enemy::Types& type);

    int wavesLeftInThisLevel_ = 10;
    std::vector<ShipInWave> shipsInWave_;
    std::vector<std::pair<std::string, std::optional<Enemy::Types>>> classes_;  // cache of TypeOf
    bool warnedNoCandidates_ = false;
    std::vector<const std::string*> candidates_;  // GetRandomAllowedShip's, kept between groups
};
