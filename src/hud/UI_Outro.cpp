/*
 * On a finish, ShowPanel writes both texts at once, picking them by the outcome, and leaves the
 * panel to the Delay routine. A text that is not set is skipped without holding up the panel.
 */
#include "hud/UI_Outro.hpp"

#include "core/LevelEvents.hpp"
#include "hud/MissionText.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

void UI_Outro::OnActivate() { LevelEvents::OnLevelFinish.Subscribe<&UI_Outro::ShowPanel>(this); }

void UI_Outro::OnDeactivate() { LevelEvents::OnLevelFinish.Unsubscribe<&UI_Outro::ShowPanel>(this); }

void UI_Outro::ShowPanel(bool outcome) {
    if (textFinishState) textFinishState->text = MissionText::Title(outcome ? "Complete" : "Fail");
    if (textNextButton) textNextButton->text = Localisation::GetString(outcome ? "Next" : "Restart");
    StartRoutine(Delay(PanelDelay));
}

host::Routine UI_Outro::Delay(float delay) {
    co_await host::WaitForSeconds{delay};
    // The panel is looked up after the wait, and nothing opens if there is none.
    if (host::Entity* panel = panel_Statistics.Get()) panel->SetActive(true);
}
