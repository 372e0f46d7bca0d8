#pragma once
// The level's close: when the run finishes, writes the outcome ("Mission.N.Complete" or
// "Mission.N.Fail") and the continue button's label ("Next" or "Restart"), and opens the
// statistics panel 2 s of game time later. A second finish in one run (the ship destroyed after
// a boss kill) rewrites both texts and opens the panel again 2 s after it. A run played below
// full game speed is marked so ("Game speed 60 %") under the panel's buttons.
//
// Its replay buttons ask the engine's RunReplays: "Watch" shows the whole run, "Recap" (after a
// loss only) the last seconds before the fatal hit. Both wait, disabled, when the run is not
// recorded, and one that fails to show is disabled.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

namespace host {
class Button;
class Text;
}

class UIOutro : public host::Component {
public:
    /// Seconds of game time between the finish and the statistics panel.
    static constexpr float PanelDelay = 2.0f;

    /// The end-of-run panel, activated PanelDelay after the finish.
    host::EntityRef panel_Statistics;
    /// Outcome title (set in the scene; lives as long as this component).
    host::Text* textFinishState = nullptr;
    /// Label of the continue button (set in the scene; lives as long as this component).
    host::Text* textNextButton = nullptr;
    /// The game-speed mark, empty at full speed (set in the scene; lives as long as this component).
    host::Text* textGameSpeed = nullptr;
    /// The replay buttons (set in the scene; live as long as this component).
    host::Button* buttonRecap = nullptr;
    host::Button* buttonWatch = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Handler of LevelEvents.OnLevelFinish. The mission number is the stored difficulty at
    /// this moment, so it depends on whether the level manager raised it already.
    void ShowPanel(bool outcome);
    /// Waits `delay` seconds of game time, then activates the statistics panel.
    host::Routine Delay(float delay);

    /// Click handlers of the replay buttons.
    void Recap();
    void Watch();

private:
    void Request(host::Button* button, bool recap);
    bool lost_ = false;
};
