/*
 * Holds the level run back until a control type is known. The run arrives through an event after
 * activation; the first frame then either starts it at once or waits for a click on one of two
 * buttons, which leads to Choose.
 */
#include "menu/FirstControlSelect.hpp"

#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Button.hpp"

void FirstControlSelect::OnActivate() { Service<LevelEvents>().OnNewLevelCreate.Subscribe<&FirstControlSelect::GetLevel>(this); }

void FirstControlSelect::OnDeactivate() {
    Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&FirstControlSelect::GetLevel>(this);
}

void FirstControlSelect::GetLevel(Level* level) { level_ = level; }

void FirstControlSelect::OnFirstFrame() {
    if (!level_) {
        // Without a run nothing can start; the scene is missing its level manager or has it
        // after this prompt.
        host::Log::Warning("FirstControlSelect on \"" + entity().name + "\": no level run was announced before its first frame");
        return;
    }
    if (Service<PrefsManager>().ControlsSelected()) {
        level_->SetState(LevelStates::start);
        entity().SetActive(false);
        return;
    }
    // Listeners are added only on this path; on a profile that has already chosen, the buttons do
    // nothing here.
    if (absolute) absolute->onClick.AddListener([this] { Choose(ControlType::Absolute); });
    if (relative) relative->onClick.AddListener([this] { Choose(ControlType::Relative); });
}

void FirstControlSelect::Choose(ControlType type) {
    Service<PrefsManager>().SetControl(type);
    // Both values are stored before the run starts, so whatever reacts to the start finds the
    // choice in the profile.
    Service<PrefsManager>().SetControlsSelected(true);
    if (level_) level_->SetState(LevelStates::start);
    entity().SetActive(false);
}
