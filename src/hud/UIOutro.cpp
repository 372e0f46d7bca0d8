/*
 * Turns the finish event into the closing screen in two stages: the texts change at once, while
 * the panel and its replay buttons are settled by a routine after the delay. The outcome crosses
 * that gap in `lost_`, which the routine reads when it wakes. A click goes to the replay service,
 * looked up anew each time.
 */
#include "hud/UIOutro.hpp"

#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "core/RunReplays.hpp"
#include "hud/MissionText.hpp"
#include "hud/RunStatistics.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

void UIOutro::OnActivate() { Service<LevelEvents>().OnLevelFinish.Subscribe<&UIOutro::ShowPanel>(this); }

void UIOutro::OnDeactivate() { Service<LevelEvents>().OnLevelFinish.Unsubscribe<&UIOutro::ShowPanel>(this); }

void UIOutro::ShowPanel(bool outcome) {
    if (textFinishState) textFinishState->text = MissionText::Title(Service<PrefsManager>(), outcome ? "Complete" : "Fail");
    if (textNextButton) textNextButton->text = Localisation::GetString(outcome ? "Next" : "Restart");
    if (textGameSpeed) {
        const int percent = RunStatistics::SpeedPercent(engine().pace());
        // Cleared first, so a mark left by an earlier finish does not stay when the percentage is
        // now 100 or more.
        textGameSpeed->text.clear();
        if (percent < 100) textGameSpeed->text = Localisation::GetString("GameSpeed") + " " + std::to_string(percent) + "%";
    }
    lost_ = !outcome;
    StartRoutine(Delay(PanelDelay));
}

host::Routine UIOutro::Delay(float delay) {
    co_await host::WaitForSeconds{delay};
    RunReplays* replays = engine().Find<RunReplays>();
    // Asked after the wait, so the buttons reflect whether a replay exists when the panel opens.
    const bool available = replays && replays->Available();
    if (buttonWatch) buttonWatch->interactable = available;
    if (buttonRecap) {
        buttonRecap->interactable = available;
        buttonRecap->entity().SetActive(lost_);
    }
    if (host::Entity* panel = panel_Statistics.Get()) panel->SetActive(true);
}

void UIOutro::Recap() { Request(buttonRecap, true); }

void UIOutro::Watch() { Request(buttonWatch, false); }

void UIOutro::Request(host::Button* button, bool recap) {
    RunReplays* replays = engine().Find<RunReplays>();
    // A missing service and a refused request both fall through to disable the clicked button.
    if (replays && replays->Request(recap ? RunReplays::Show::Recap : RunReplays::Show::Watch)) return;
    if (button) button->interactable = false;
}
