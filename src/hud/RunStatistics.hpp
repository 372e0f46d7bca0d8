#pragma once
// The run's statistics for the outro's panel: score, kills, coins picked up, enemies escaped and
// the time played (from the start of the waves to the finish), tallied from the hub events. At
// the finish it pays the mission reward into the coins (once a run, by the first finish's
// outcome) and writes the figures into the panel's value texts with the reward and the mission's
// best score, which it raises in the profile when this run beat it, and again whenever a figure
// moves after it: kills by bullets still flying and a boss's coins reaching the ship land after
// the finish. At the finish the run also enters the mission's score table (PrefsManager::AddScore),
// moving up it as late points land, and the table is shown with the run highlighted.
// A run played at a game speed below 100 % (the engine's pace when the mission starts)
// has a best score of its own.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace host {
class Entity;
class Text;
}  // namespace host

class ScoreTableView;
struct ScoreEntry;

class RunStatistics : public host::Component {
public:
    /// The panel's value texts (set in the scene; they live as long as this component).
    host::Text* textScore = nullptr;
    host::Text* textKills = nullptr;
    host::Text* textCoins = nullptr;
    host::Text* textEscaped = nullptr;
    host::Text* textTime = nullptr;
    host::Text* textBest = nullptr;
    host::Text* textReward = nullptr;
    /// The mission's score table on the panel (set in the scene; lives as long as this component).
    ScoreTableView* table = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;

    void AddScore(int points);
    void ObjectDestroyed(host::Entity* object, bool byPlayer);
    void CoinPickedUp(int value);
    void StateChanged(LevelStates state);
    void Finished(bool outcome);

    int score() const { return score_; }
    int kills() const { return kills_; }
    int coins() const { return coins_; }
    int escaped() const { return escaped_; }
    /// The mission reward paid at the finish (0 before it).
    int reward() const { return reward_; }
    /// Seconds played so far (or until the finish).
    double seconds() const;
    /// The game speed of the run in percent (100 until the mission starts).
    int speedPercent() const { return speedPercent_; }
    /// An engine's pace in whole percent.
    static int SpeedPercent(float pace);
    /// "m:ss" (or "h:mm:ss" from an hour on).
    static std::string FormatTime(double seconds);

private:
    void Fill(int best);
    /// Fills the panel again when the run has finished.
    void Refill();
    /// The mission's best score, first raised to this run's when it beat it.
    int Best();
    void NumberMission();
    /// Enters the run into the mission's table, or moves its entry up to a higher score.
    void EnterTable();
    ScoreEntry Entry() const;

    int score_ = 0, kills_ = 0, coins_ = 0, escaped_ = 0, reward_ = 0;
    int mission_ = 0;
    float difficulty_ = 0;  // the mission's, at its start
    bool entered_ = false;   // the table was offered the run
    int enteredScore_ = 0;
    std::optional<std::size_t> place_;  // the run's place in the table
    int speedPercent_ = 100;
    bool missionKnown_ = false;
    double startedAt_ = -1, finishedAt_ = -1;
};
