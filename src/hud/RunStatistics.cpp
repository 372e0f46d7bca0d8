/*
 * Event handlers tally the run, and the first finish turns the tallies into a paid reward, a best
 * score and a table entry. NumberMission has to run before any of that, because the reward, the
 * best score and the table are all looked up by mission_. Before the finish Refill does nothing;
 * after it, each change of a tally passes through Best, Fill and EnterTable again, so the profile
 * and the panel stay in step.
 */
#include "hud/RunStatistics.hpp"

#include "core/EventManager.hpp"
#include "core/GUIEvents.hpp"
#include "core/LevelEvents.hpp"
#include "core/MissionReward.hpp"
#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"
#include "core/ScoreTable.hpp"
#include "core/Upgrade.hpp"
#include "hud/MissionText.hpp"
#include "hud/ScoreTableView.hpp"
#include "hud/ScoreTracker.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/time/Calendar.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"

#include <cmath>
#include <cstdio>

void RunStatistics::OnActivate() {
    Service<EventManager>().OnScoreUpdateEvent.Subscribe<&RunStatistics::AddScore>(this);
    Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&RunStatistics::ObjectDestroyed>(this);
    Service<LevelEvents>().OnCoinPickUp.Subscribe<&RunStatistics::CoinPickedUp>(this);
    Service<LevelEvents>().OnStateUpdate.Subscribe<&RunStatistics::StateChanged>(this);
    Service<LevelEvents>().OnLevelFinish.Subscribe<&RunStatistics::Finished>(this);
}

void RunStatistics::OnDeactivate() {
    Service<EventManager>().OnScoreUpdateEvent.Unsubscribe<&RunStatistics::AddScore>(this);
    Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&RunStatistics::ObjectDestroyed>(this);
    Service<LevelEvents>().OnCoinPickUp.Unsubscribe<&RunStatistics::CoinPickedUp>(this);
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&RunStatistics::StateChanged>(this);
    Service<LevelEvents>().OnLevelFinish.Unsubscribe<&RunStatistics::Finished>(this);
}

void RunStatistics::AddScore(int points) {
    score_ = Saturating::Add(score_, points);
    Refill();
}

void RunStatistics::ObjectDestroyed(host::Entity* /*object*/, bool byPlayer) {
    // The flag decides, not the event's name: false counts the object as escaped.
    if (byPlayer)
        kills_ = Saturating::Add(kills_, 1);
    else
        escaped_ = Saturating::Add(escaped_, 1);
    Refill();
}

void RunStatistics::CoinPickedUp(int value) {
    coins_ = Saturating::Add(coins_, value);
    Refill();
}

void RunStatistics::Refill() {
    // What lands after the finish (kills by bullets still flying, a boss's coins reaching the
    // ship) is the run's too, on the panel as on the HUD.
    if (finishedAt_ < 0) return;
    Fill(Best());
    EnterTable();
}

void RunStatistics::EnterTable() {
    PrefsManager& profile = Service<PrefsManager>();
    // entered_ is needed beside the score comparison because enteredScore_ starts at 0: a run that
    // finishes with 0 points would otherwise look as if it had been offered already. Coins and
    // kills that leave the score alone do not touch the table.
    if (!entered_ || score_ != enteredScore_) {
        // Not in the table yet (at the finish, or too low then): offered again as points land.
        place_ = place_ ? std::optional(profile.RaiseScore(mission_, *place_, score_)) : profile.AddScore(mission_, Entry());
        entered_ = true;
        enteredScore_ = score_;
    }
    if (table) table->Show(profile.Scores(mission_), place_);
}

ScoreEntry RunStatistics::Entry() const {
    // The hangar levels start value-initialised, so an upgrade whose InitializeUsingPrefsData
    // fails keeps that value. Both loops over the hangar rely on the order of Upgrade::kTypes.
    ScoreEntry e{score_, Service<host::Calendar>().Today(), difficulty_, {}, speedPercent_};
    PrefsManager& profile = Service<PrefsManager>();
    for (std::size_t i = 0; i < Upgrade::kTypes.size(); ++i) {
        Upgrade upgrade(profile, Upgrade::kTypes[i]);
        if (upgrade.InitializeUsingPrefsData()) e.hangar[i] = upgrade.currentLevel;
    }
    return e;
}

int RunStatistics::Best() {
    int best = Service<PrefsManager>().BestScore(mission_, speedPercent_);
    // A score equal to the best writes nothing. As every refill comes through here, late points
    // can raise the stored best several times in one run.
    if (score_ > best) {
        Service<PrefsManager>().SetBestScore(mission_, score_, speedPercent_);
        best = score_;
    }
    return best;
}

void RunStatistics::StateChanged(LevelStates state) {
    // The mission is numbered when it starts: the level manager may raise the difficulty at the
    // finish before the panel is filled.
    if (state == LevelStates::start) NumberMission();
    // Only the first change to waves starts the time; a later one leaves startedAt_ alone.
    if (state == LevelStates::waves && startedAt_ < 0) startedAt_ = clock().time;
}

void RunStatistics::NumberMission() {
    // std::stoi throws on text that does not begin with a number, so MissionText::Number has to
    // give a decimal one.
    mission_ = std::stoi(MissionText::Number(Service<PrefsManager>()));
    difficulty_ = Service<PrefsManager>().Difficulty();
    speedPercent_ = SpeedPercent(engine().pace());
    missionKnown_ = true;
}

double RunStatistics::seconds() const {
    // A finish before the waves counts as 0 seconds. With a start at 12.0 and a finish at 95.5 the
    // result is 83.5, which FormatTime shows as 1:23.
    if (startedAt_ < 0) return 0;
    return (finishedAt_ >= 0 ? finishedAt_ : clock().time) - startedAt_;
}

void RunStatistics::Finished(bool outcome) {
    // A second finish in one run (the ship lost after a boss kill) keeps the first one's time
    // and reward.
    if (!missionKnown_) NumberMission();
    if (finishedAt_ < 0) {
        finishedAt_ = clock().time;
        reward_ = MissionReward::For(outcome, mission_);
        // The new balance must be stored before UpdateCoins is raised, because UICoins answers
        // that event by reading the balance from the profile.
        Service<PrefsManager>().SetCoins(Saturating::Add(Service<PrefsManager>().Coins(), reward_));
        Service<GUIEvents>().UpdateCoins();
        Service<LevelEvents>().PayMissionReward(reward_);
    }
    Fill(Best());
    EnterTable();
}

void RunStatistics::Fill(int best) {
    // A text that is not set in the scene is skipped, so a panel may leave out figures.
    auto put = [](host::Text* text, const std::string& value) {
        if (text) text->text = value;
    };
    put(textScore, ScoreTracker::Format(score_));
    put(textKills, std::to_string(kills_));
    put(textCoins, std::to_string(coins_));
    put(textEscaped, std::to_string(escaped_));
    put(textTime, FormatTime(seconds()));
    put(textBest, ScoreTracker::Format(best));
    put(textReward, "+" + std::to_string(reward_));
}

// Rounds to the nearest percent instead of cutting off: a pace of 0.756 gives 76, not 75. The
// result is part of the key for best scores.
int RunStatistics::SpeedPercent(float pace) { return static_cast<int>(std::lround(pace * 100.0f)); }

std::string RunStatistics::FormatTime(double seconds) {
    // NaN, infinite and negative times become 0 before the cast, which would be undefined for
    // them. Fractions are dropped, and 3725 seconds give 1:02:05.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    char buf[32];
    if (total >= 3600)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", total / 60, total % 60);
    return buf;
}
