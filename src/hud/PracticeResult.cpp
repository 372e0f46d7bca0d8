/*
 * Two timestamps, both -1 until set, carry the practice run's state: the boss's entry starts the
 * time and the finish ends it. Between them seconds() follows the clock, and after the finish its
 * value and the hit count stay fixed. Finished writes the texts at once but leaves the panel to a
 * routine.
 */
#include "hud/PracticeResult.hpp"

#include "constants/Tags.hpp"
#include "core/LevelEvents.hpp"
#include "hud/RunStatistics.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Text.hpp"
#include "combat/Health.hpp"

#include <string>

void PracticeResult::OnActivate() {
    Service<LevelEvents>().OnBossEnter.Subscribe<&PracticeResult::BossEntered>(this);
    Service<LevelEvents>().OnLevelFinish.Subscribe<&PracticeResult::Finished>(this);
    Service<Health::Taps>().OnDamageTaken.Subscribe<&PracticeResult::Hit>(this);
}

void PracticeResult::OnDeactivate() {
    Service<LevelEvents>().OnBossEnter.Unsubscribe<&PracticeResult::BossEntered>(this);
    Service<LevelEvents>().OnLevelFinish.Unsubscribe<&PracticeResult::Finished>(this);
    Service<Health::Taps>().OnDamageTaken.Unsubscribe<&PracticeResult::Hit>(this);
}

void PracticeResult::BossEntered(host::Entity* /*boss*/) {
    // Only the first entry sets the start, so a further boss does not restart the time.
    if (enteredAt_ < 0) enteredAt_ = clock().time;
}

void PracticeResult::Hit(host::Entity* entity, float damage, float /*healthLeft*/) {
    // The null test must come before the tag is read, and !(damage > 0) turns away NaN as well as
    // 0.
    if (finishedAt_ >= 0 || !entity || entity->tag != k::Tags::PLAYER || !(damage > 0)) return;
    ++hits_;
}

double PracticeResult::seconds() const {
    if (enteredAt_ < 0) return 0;
    return (finishedAt_ >= 0 ? finishedAt_ : clock().time) - enteredAt_;
}

void PracticeResult::Finished(bool won) {
    if (finishedAt_ >= 0) return;  // the first finish decides (a ship lost after the kill changes nothing)
    finishedAt_ = clock().time;
    if (textOutcome) textOutcome->text = Localisation::GetString(won ? "Practice_Won" : "Practice_Lost");
    // A finish without a boss entry shows 0:00, since seconds() is then 0.
    if (textTime) textTime->text = RunStatistics::FormatTime(seconds());
    if (textHits) textHits->text = std::to_string(hits_);
    StartRoutine(Open());
}

host::Routine PracticeResult::Open() {
    co_await host::WaitForSeconds{panelDelay};
    if (host::Entity* e = panel.Get()) e->SetActive(true);
}
