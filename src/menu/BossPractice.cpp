/*
 * Brings in the chosen boss once two conditions hold, in either order: a boss has been picked and
 * the run has reached `waves`. Fight and StateChanged each record their own condition and call
 * Bring if the other is already met.
 */
#include "menu/BossPractice.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

void BossPractice::OnActivate() {
    Service<LevelEvents>().OnNewLevelCreate.Subscribe<&BossPractice::GetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Subscribe<&BossPractice::StateChanged>(this);
}

void BossPractice::OnDeactivate() {
    Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&BossPractice::GetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&BossPractice::StateChanged>(this);
}

void BossPractice::GetLevel(Level* level) { level_ = level; }

void BossPractice::Fight(std::string bossTemplate) {
    if (!chosen_.empty()) return;  // one fight a visit
    chosen_ = std::move(bossTemplate);
    if (host::Entity* panel = chooser.Get()) panel->SetActive(false);
    host::Log::Info("boss practice: " + chosen_);
    // The current state is asked for as well, in case `waves` began without this component hearing
    // of it.
    if (waves_ || Service<LevelEvents>().RequestLevelState() == LevelStates::waves) Bring();
}

void BossPractice::StateChanged(LevelStates state) {
    if (state != LevelStates::waves) return;
    waves_ = true;
    if (!chosen_.empty()) Bring();
}

void BossPractice::Bring() {
    if (brought_) return;
    // Set before the boss is created, so a repeated `waves` update cannot bring a second one, and
    // a failed creation is not retried and leaves the run's state alone.
    brought_ = true;
    if (!scene().Instantiate(chosen_, spawnPoint)) return;  // the template's absence is logged
    if (level_) level_->SetState(LevelStates::boss);
}
