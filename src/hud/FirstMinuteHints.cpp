#include "hud/FirstMinuteHints.hpp"

#include "core/LevelEvents.hpp"
#include "hud/Toast.hpp"
#include "localisation/Localisation.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

void FirstMinuteHints::OnActivate() {
    LevelEvents::OnStateUpdate.Subscribe<&FirstMinuteHints::CheckForLevelState>(this);
    LevelEvents::OnCoinPickUp.Subscribe<&FirstMinuteHints::CoinPickedUp>(this);
    LevelEvents::OnLevelFinish.Subscribe<&FirstMinuteHints::LevelFinished>(this);
}

void FirstMinuteHints::OnDeactivate() {
    LevelEvents::OnStateUpdate.Unsubscribe<&FirstMinuteHints::CheckForLevelState>(this);
    LevelEvents::OnCoinPickUp.Unsubscribe<&FirstMinuteHints::CoinPickedUp>(this);
    LevelEvents::OnLevelFinish.Unsubscribe<&FirstMinuteHints::LevelFinished>(this);
}

void FirstMinuteHints::OnFirstFrame() { firedBefore_ = scene().System<host::PatternManager>().fired(); }

void FirstMinuteHints::OnFrame() {
    // Only enemies fire through the pattern engine.
    if (inPlay_ && scene().System<host::PatternManager>().fired() > firedBefore_) {
        inPlay_ = false;  // watched for once
        Offer(PrefsManager::Hint::Dodge);
    }
}

void FirstMinuteHints::CheckForLevelState(LevelStates state) {
    if (state == LevelStates::waves) Offer(PrefsManager::Hint::Drag);
    inPlay_ = (state == LevelStates::waves || state == LevelStates::boss) && !PrefsManager::HintShown(PrefsManager::Hint::Dodge);
}

void FirstMinuteHints::CoinPickedUp(int) { Offer(PrefsManager::Hint::Coins); }

void FirstMinuteHints::LevelFinished(bool) {
    inPlay_ = false;
    Offer(PrefsManager::Hint::Coins);
}

std::string FirstMinuteHints::Key(PrefsManager::Hint hint) { return "Hint_" + std::string(PrefsManager::HintName(hint)); }

void FirstMinuteHints::Offer(PrefsManager::Hint hint) {
    if (PrefsManager::HintShown(hint)) return;
    PrefsManager::SetHintShown(hint);
    // The bullets are coming now: that hint cannot wait behind another.
    if (toast) toast->Show(Localisation::GetString(Key(hint)), hint == PrefsManager::Hint::Dodge);
}
