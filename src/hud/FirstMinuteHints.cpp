/*
 * Level events and a per-frame check of the bullet count decide when a hint is due, and all of
 * them end in Offer(), which drops a hint the profile has already seen. Callers may therefore
 * offer the same hint repeatedly. inPlay_ switches the bullet check on and off.
 */
#include "hud/FirstMinuteHints.hpp"

#include "core/LevelEvents.hpp"
#include "hud/Toast.hpp"
#include "localisation/Localisation.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Scene.hpp"

#include <string>

void FirstMinuteHints::OnActivate() {
    Service<LevelEvents>().OnStateUpdate.Subscribe<&FirstMinuteHints::CheckForLevelState>(this);
    Service<LevelEvents>().OnCoinPickUp.Subscribe<&FirstMinuteHints::CoinPickedUp>(this);
    Service<LevelEvents>().OnLevelFinish.Subscribe<&FirstMinuteHints::LevelFinished>(this);
}

void FirstMinuteHints::OnDeactivate() {
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&FirstMinuteHints::CheckForLevelState>(this);
    Service<LevelEvents>().OnCoinPickUp.Unsubscribe<&FirstMinuteHints::CoinPickedUp>(this);
    Service<LevelEvents>().OnLevelFinish.Unsubscribe<&FirstMinuteHints::LevelFinished>(this);
}

// The baseline for OnFrame(): with 40 bullets fired by now, the 41st raises the dodge hint.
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
    // Worked out afresh at each state change; once the dodge hint has been seen it stays false,
    // which spares OnFrame() the count.
    inPlay_ = (state == LevelStates::waves || state == LevelStates::boss) && !Service<PrefsManager>().HintShown(PrefsManager::Hint::Dodge);
}

void FirstMinuteHints::CoinPickedUp(int) { Offer(PrefsManager::Hint::Coins); }

void FirstMinuteHints::LevelFinished(bool) {
    inPlay_ = false;
    // Does nothing if a coin picked up earlier has already used this hint.
    Offer(PrefsManager::Hint::Coins);
}

std::string FirstMinuteHints::Key(PrefsManager::Hint hint) { return "Hint_" + std::string(PrefsManager::HintName(hint)); }

void FirstMinuteHints::Offer(PrefsManager::Hint hint) {
    if (Service<PrefsManager>().HintShown(hint)) return;
    Service<PrefsManager>().SetHintShown(hint);
    // The bullets are coming now: that hint cannot wait behind another.
    if (toast) toast->Show(Localisation::GetString(Key(hint)), hint == PrefsManager::Hint::Dodge);
}
