#pragma once
// The level's opening: when the run enters `start`, types the mission title with a scrambling
// effect, then removes the cinematic bars and the title and moves the run to `waves`, which
// starts the play. 1.5 s after the run finishes it brings the bars back.
//
// The effect (DelayedText) counts game time, so it stops while the game is paused; each wait is
// measured from when the previous one was due, so the whole effect lasts
// 0.03 x (L + 30) + 1.5 s for a title of L characters at any frame rate (ending in the first
// frame at or after that). Its routines belong to this component: keep it off `text_IntroText`,
// which the effect deactivates.
#include "core/GameTypes.hpp"
#include "hud/ScrambleText.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

#include <string>
#include <string_view>

namespace host {
class Text;
}

class UIIntro : public host::Component {
public:
    /// The scramble characters, each picked uniformly and independently.
    static constexpr std::string_view ScrambleAlphabet = scramble::Alphabet;
    /// Seconds of game time per type-on and decode step.
    static constexpr double StepTime = 0.03;
    /// Decode steps, whatever the title's length.
    static constexpr int DecodeSteps = 30;
    /// Seconds the settled title stays, then seconds between removing the bars and `waves`.
    static constexpr double TitleTime = 0.5;
    static constexpr double BarsTime = 1.0;
    /// Seconds after a finish before the bars come back.
    static constexpr float FinishBarsDelay = 1.5f;

    /// Panel whose animation controller draws the cinematic bars; triggers "ShowLines" and
    /// "RemoveLines".
    host::EntityRef panel_CinematicEffect;
    /// The entity of the intro title; its text widget shows the effect.
    host::EntityRef text_IntroText;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Handler of LevelEvents.OnNewLevelCreate: keeps the run.
    void GetLevel(Level* level);
    /// Handler of LevelEvents.OnStateUpdate: on `start`, types "Mission.N.Start"; other states
    /// are ignored.
    void CheckLevelState(LevelStates state);
    /// Handler of LevelEvents.OnLevelFinish: the bars come back after FinishBarsDelay, whatever
    /// the outcome.
    void LevelFinish(bool outcome);

    /// Waits `delay` seconds of game time, then sets "ShowLines" on the bars.
    host::Routine Delay(float delay);
    /// The intro effect for `textLine`; ends by moving the run to `waves`.
    host::Routine DelayedText(std::string textLine);

private:
    void SetBarsTrigger(std::string_view trigger);
    void Show(std::string line);

    Level* level_ = nullptr;
    host::Text* text_ = nullptr;
};
