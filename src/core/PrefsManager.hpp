#pragma once
// The typed profile keys of the preferences store. Each getter first stores the key's default
// when it is missing; setters may normalise the value, keep a companion key in step, announce
// the change on EventManager or report an achievement.
//
// Every getter checks the stored value where it enters the game: a value of another type or a
// difficulty that is not a finite number in [kLowestDifficulty, 1] is reported, kept aside under "<key>.damaged" (host::DamagedPrefs) and replaced by the default.
//
// Settings (difficulty, controls, switches) are saved as soon as they are set; kills and coins
// wait for the next coalesced save of play (host::PrefsSaver), at most a second.
//
// One per engine (engine.Service<PrefsManager>()): the application binds the preferences store
// at start-up. Unbound, every getter answers its default and setters are dropped with a warning.
#include "core/GameTypes.hpp"
#include "core/ProfileOption.hpp"

#include <cstddef>
#include <optional>

#include <string_view>
#include <vector>

class Achievements;
class ScoreTable;
struct ScoreEntry;
class EventManager;

namespace host {
class Engine;
class PrefsStore;
}

class PrefsManager {
public:
    explicit PrefsManager(host::Engine& engine);

    /// The lowest stored difficulty that is used (the setter has no lower bound, but a hundred
    /// million presses of the difficulty window would be needed to go below it).
    static constexpr float kLowestDifficulty = -1.0e6f;

    void Bind(host::PrefsStore* store);
    host::PrefsStore* Store();
    /// Writes the profile to disk at once (the setters of settings and purchases do this
    /// themselves). A failed save is logged by the store; the changes stay pending.
    void SaveNow();

    /// The stored value of `option`, after storing its default when it is missing. A value of
    /// another type or one the option cannot take is set aside (one warning) and replaced by
    /// the default.
    int Option(const ProfileOption& option);
    /// Stores `value` and saves at once; a value the option cannot take is not stored (a
    /// warning says so).
    void SetOption(const ProfileOption& option, int value);

    /// "Difficulty", default 0.01; stores min(value, 1); NaN and values below kLowestDifficulty
    /// are not stored (a warning says so).
    float Difficulty();
    void SetDifficulty(float value);
    /// "Kills", default 0; a stored negative reads (and is rewritten) as 0. Setting exactly
    /// 1000, 5000, 10000, 25000 or 100000 reports the matching kill achievement.
    int Kills();
    void SetKills(int value);
    /// "BestScore.<mission>", default 0: the best score of that mission (numbered as the mission
    /// titles are); a stored negative reads (and is rewritten) as 0. A run at a game speed below
    /// 100 % keeps its best apart, under "BestScore.<mission>.Speed<percent>".
    int BestScore(int mission, int speedPercent = 100);
    void SetBestScore(int mission, int value, int speedPercent = 100);
    /// "Scores.<mission>.1" to ".10": the mission's ten best runs (ScoreTable.hpp has the form).
    /// A stored entry the game could not have written is set aside (one warning) and left out.
    ScoreTable Scores(int mission);
    /// Enters a run into the mission's table and stores the table; its place (0 = best), or
    /// nullopt when it is not among the ten.
    std::optional<std::size_t> AddScore(int mission, const ScoreEntry& entry);
    /// The entry at `place` now scores `score` (ScoreTable::Raise); stores the table and returns
    /// the entry's place.
    std::size_t RaiseScore(int mission, std::size_t place, int score);
    /// The missions whose table holds at least one entry Scores reads, lowest first.
    std::vector<int> ScoredMissions();
    /// "Coins", default 0 (also creates "TotalCoins"). Setting a higher balance adds the rise to
    /// "TotalCoins"; a lower one (spending) leaves it.
    int Coins();
    void SetCoins(int value);
    /// "TotalCoins", default 0.
    int TotalCoins();
    void SetTotalCoins(int value);
    /// "ControlsSelected", stored 0 or 1, default false.
    bool ControlsSelected();
    void SetControlsSelected(bool value);
    /// "ControlType", default Absolute (options::kControls); setting raises ChangeControls before storing.
    ControlType Control();
    void SetControl(ControlType value);
    /// "Vibration", default true (options::kVibration).
    bool Vibration();
    void SetVibration(bool value);
    /// "OST" (music), default true (options::kMusic); setting stores, then raises ChangeOST.
    bool OST();
    void SetOST(bool value);
    /// "SFX" (sound effects), default true (options::kSoundEffects); setting stores, then raises ChangeSFX.
    bool SFX();
    void SetSFX(bool value);

    /// The first minute's hints, each shown once on a profile.
    enum class Hint : int { Drag = 0, Dodge = 1, Coins = 2 };
    /// "Drag", "Dodge", "Coins".
    static std::string_view HintName(Hint hint);
    /// "Hint.Drag", "Hint.Dodge", "Hint.Coins": stored 1 once the hint was shown, default 0.
    bool HintShown(Hint hint);
    void SetHintShown(Hint hint);
    /// "FirstMinutePlayed", stored 0 or 1, default false: a level run of this profile has flown
    /// its gentle first minute, so later runs start at full pace.
    bool FirstMinutePlayed();
    void SetFirstMinutePlayed();

private:
    host::PrefsStore* StoreOrWarn(const char* key) const;
    int GetIntWithDefault(const char* key, int def);
    void SetInt(const char* key, int value);
    void StoreScores(int mission, const ScoreTable& table);

    EventManager& events_;
    Achievements& achievements_;
    host::PrefsStore* store_ = nullptr;
};
