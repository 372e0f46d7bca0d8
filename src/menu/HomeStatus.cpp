/*
 * Writes two labels from the profile and the current string table.
 */
#include "menu/HomeStatus.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "hud/MissionText.hpp"
#include "localisation/Localisation.hpp"
#include "platform/ui/Text.hpp"

#include <string>

void HomeStatus::OnActivate() {
    Service<GUIEvents>().UpdateUIEvent.Subscribe<&HomeStatus::Fill>(this);
    // Update events are missed while inactive, so the labels are also filled here.
    Fill();
}

void HomeStatus::OnDeactivate() { Service<GUIEvents>().UpdateUIEvent.Unsubscribe<&HomeStatus::Fill>(this); }

void HomeStatus::Fill() {
    // One index serves both labels, so the score shown belongs to the mission named.
    const int mission = MissionText::Index(Service<PrefsManager>());
    if (missionText) missionText->text = Localisation::GetString("Mission") + " " + std::to_string(mission);
    if (bestScoreText)
        bestScoreText->text = Localisation::GetString("Stat_BestScore") + " " + std::to_string(Service<PrefsManager>().BestScore(mission));
}
