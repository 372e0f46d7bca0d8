#include "content/LevelScene.hpp"

#include "content/DamagePopUp.hpp"
#include "content/LevelHud.hpp"
#include "content/ScoreTablePanel.hpp"
#include "content/Toasts.hpp"
#include "content/UiParts.hpp"
#include "hud/CinematicBars.hpp"
#include "hud/FirstMinuteHints.hpp"
#include "hud/Toast.hpp"
#include "hud/PauseControl.hpp"
#include "hud/RunStatistics.hpp"
#include "hud/TextStyle.hpp"
#include "hud/UIIntro.hpp"
#include "hud/UIOutro.hpp"
#include "hud/UIPauseButton.hpp"
#include "menu/FirstControlSelect.hpp"
#include "menu/PopUpsControl.hpp"
#include "menu/UIButtonLoadMainMenu.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <memory>
#include <string>

// The level's interface on canvases of 1920x1080 reference pixels. The level's canvas draws, in
// this order, the damage numbers, the HUD, the intro's bars and title, the pause button, the
// statistics panel and the pause menu; the control prompt has a canvas of its own over it. Sizes
// and places follow the UI sprites (docs/art.md).

namespace {

using host::Entity;
using host::Vec2;
using namespace content::ui;

std::shared_ptr<const host::AnimatorController> CinematicLinesController() {
    using C = host::AnimatorController;
    auto c = std::make_shared<C>();
    c->name = "CinematicLines";
    c->parameters = {{"ShowLines", C::ParameterType::Trigger}, {"RemoveLines", C::ParameterType::Trigger}};
    // A trigger set while the bars already are where it asks is used up, so it cannot act later.
    c->states = {
        {.name = "LinesShown",
         .loop = true,
         .transitions = {{.to = "LinesRemoved", .conditions = {C::Trigger("RemoveLines")}},
                         {.to = "LinesShown", .conditions = {C::Trigger("ShowLines")}}},
         .events = {{0, "SlideIn"}}},
        {.name = "LinesRemoved",
         .loop = true,
         .transitions = {{.to = "LinesShown", .conditions = {C::Trigger("ShowLines")}},
                         {.to = "LinesRemoved", .conditions = {C::Trigger("RemoveLines")}}},
         .events = {{0, "SlideOut"}}},
    };
    return c;
}

void BuildIntro(host::Scene& scene, Entity& canvas, Entity& intro) {
    Entity& panel = Filling(scene, "Panel_CinematicEffect", canvas);
    Entity& top = scene.CreateEntity("Bar_Top", &panel);
    auto& topRect = top.Add<host::RectTransform>();
    topRect.SetAnchors({0, 1}, {1, 1});
    topRect.pivot = {0.5f, 1};
    topRect.sizeDelta = {0, 140};
    Picture(top, "ui_cinematic_bar_top");
    Entity& bottom = scene.CreateEntity("Bar_Bottom", &panel);
    auto& bottomRect = bottom.Add<host::RectTransform>();
    bottomRect.SetAnchors({0, 0}, {1, 0});
    bottomRect.pivot = {0.5f, 0};
    bottomRect.sizeDelta = {0, 140};
    Picture(bottom, "ui_cinematic_bar_bottom");
    auto& bars = panel.Add<CinematicBars>();
    bars.barTop = top.ref();
    bars.barBottom = bottom.ref();
    bars.travel = 140;      // the bars' height: fully off screen
    bars.slideTime = 0.5f;  // seconds
    panel.Add<host::Animator>(CinematicLinesController());

    // The title on its plate; text on the plate's band y 40-140 of 180, its centre.
    Entity& title = Element(scene, "Text_IntroText", canvas, kCentre, kCentre, {0, 0}, {1200, 180});
    Picture(title, "ui_title_plate");
    Label(title, "", 72, false);

    auto& ui = intro.Add<UIIntro>();
    ui.panel_CinematicEffect = panel.ref();
    ui.text_IntroText = title.ref();
}

host::Button& BuildPauseButton(host::Scene& scene, Entity& canvas) {
    // 96 px in the top-right corner.
    Entity& pause = Element(scene, "Button_Pause", canvas, {1, 1}, {1, 1}, {-32, -32}, {96, 96});
    Picture(pause, "ui_pause_button");
    auto& pauseButton = pause.Add<host::Button>();
    pause.Add<UIPauseButton>();
    return pauseButton;
}

/// The pause menu, opened by the pause button's click. It is built after the statistics panel,
/// so a pause at the end of a run (the back key, a lost focus) opens it on top, where its
/// buttons can be reached.
void BuildPauseMenu(host::Scene& scene, Entity& canvas, Entity& control, host::Button& pauseButton) {
    Entity& menu = Overlay(scene, "Panel_Pause", canvas, false);
    Entity& window = Element(scene, "Window", menu, kCentre, kCentre, {0, 0}, {720, 800});
    Picture(window, "ui_pause_panel");
    Label(Element(scene, "Text_Title", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {720, 120}), "Pause", 60);
    host::Button& resume = LabelledButton(scene, "Button_Resume", window, {0, 130}, "Resume");
    host::Button& restart = LabelledButton(scene, "Button_Restart", window, {0, -20}, "Restart");
    host::Button& mainMenu = LabelledButton(scene, "Button_MainMenu", window, {0, -170}, "MainMenu");
    mainMenu.entity().Add<UIButtonLoadMainMenu>();

    const host::EntityRef pauseControl = control.ref(), menuRef = menu.ref();
    pauseButton.onClick.AddCall<&PauseControl::Pause>(pauseControl);
    pauseButton.onClick.AddListener([menuRef] {
        if (Entity* m = menuRef.Get()) m->SetActive(true);
    });
    resume.onClick.AddCall<&PauseControl::Unpause>(pauseControl);
    resume.onClick.AddListener([menuRef] {
        if (Entity* m = menuRef.Get()) m->SetActive(false);
    });
    restart.onClick.AddCall<&PauseControl::RestartLevel>(pauseControl);

    // Keys and pads walk it; the back key resumes, as a second press of Escape or Start should.
    auto& keys = menu.Add<host::FocusNavigator>();
    keys.first = resume.entity().ref();
    keys.back = resume.entity().ref();
}

void BuildOutro(host::Scene& scene, Entity& canvas, Entity& outro, Entity& control) {
    Entity& statistics = Overlay(scene, "Panel_Statistics", canvas, false);
    // The run's figures and buttons on the left half, the mission's score table on the right.
    Entity& window = Element(scene, "Window", statistics, kCentre, kCentre, {0, 0}, {1760, 680});
    Picture(window, "ui_outro_panel");
    constexpr float kLeft = -400, kRight = 440;
    // The outcome on the header band (y 0-130); the continue button near the bottom.
    Entity& header = Element(scene, "Text_FinishState", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, 130});
    host::Text& finish = Label(header, "", 60, false);
    host::Button& next = LabelledButton(scene, "Button_Continue", window, {kLeft, -230}, "", false);
    host::Text& nextLabel = *next.entity().FindChild("Label")->Get<host::Text>();
    next.onClick.AddCall<&PauseControl::RestartLevel>(control.ref());  // next run or retry: the level scene again
    host::Button& home = LabelledButton(scene, "Button_MainMenu", window, {kLeft, -90}, "MainMenu");
    home.entity().Add<UIButtonLoadMainMenu>();

    statistics.Add<host::FocusNavigator>().first = next.entity().ref();

    // The run's figures between the header and the buttons: a label on the left, the value
    // on the right, revealed with the scramble as the panel opens.
    auto& figures = outro.Add<RunStatistics>();
    host::Text** values[] = {&figures.textScore, &figures.textKills, &figures.textCoins, &figures.textReward,
                             &figures.textEscaped, &figures.textTime, &figures.textBest};
    const char* labels[] = {"Score",        "Stat_Kills", "Stat_CoinsPickedUp", "Stat_MissionReward",
                            "Stat_Escaped", "Stat_Time",  "Stat_BestScore"};
    constexpr int kRows = 7;
    constexpr float kRowHeight = 33;
    for (int i = 0; i < kRows; ++i) {
        Entity& row = Element(scene, std::string("Row_") + labels[i], window, kCentre, kCentre,
                              {kLeft, 186 - kRowHeight * static_cast<float>(i)}, {760, kRowHeight});
        Entity& label = Element(scene, "Label", row, {0, 0.5f}, {0, 0.5f}, {0, 0}, {480, kRowHeight});
        Label(label, labels[i], 28).alignment = host::TextAnchor::MiddleLeft;
        Entity& value = Element(scene, "Value", row, {1, 0.5f}, {1, 0.5f}, {0, 0}, {280, kRowHeight});
        host::Text& text = Label(value, "", 28, false);
        text.alignment = host::TextAnchor::MiddleRight;
        value.Add<TextStyle>();
        *values[i] = &text;
    }

    // The mission's best runs under their title.
    Label(Element(scene, "Text_BestRuns", window, kCentre, kCentre, {kRight, 186}, {800, 30}), "Stat_BestRuns", 28);
    figures.table = &content::BuildScoreTable(scene, window, {kRight, 166});
    // Under the table, level with the continue button: the run again, and the death's recap.
    auto replayButton = [&](const char* name, float x, const char* key) -> host::Button& {
        return SpriteButton(scene, name, window, {kRight + x, -230}, {360, 120}, "ui_button", key, 44, {330, 100});
    };
    host::Button& watch = replayButton("Button_Watch", -200, "Watch");
    host::Button& recap = replayButton("Button_Recap", 200, "Recap");
    // Under the buttons, a run slower than full game speed says so.
    Entity& speed = Element(scene, "Text_GameSpeed", window, {0.5f, 0}, {0.5f, 0}, {0, 8}, {760, 40});
    host::Text& speedMark = Label(speed, "", 28, false);
    speedMark.color = {1, 0.82f, 0.25f, 1};

    auto& ui = outro.Add<UIOutro>();
    ui.panel_Statistics = statistics.ref();
    ui.textFinishState = &finish;
    ui.textGameSpeed = &speedMark;
    ui.textNextButton = &nextLabel;
    ui.buttonWatch = &watch;
    ui.buttonRecap = &recap;
    watch.onClick.AddCall<&UIOutro::Watch>(outro.ref());
    recap.onClick.AddCall<&UIOutro::Recap>(outro.ref());
}

}  // namespace

void BuildLevelInterface(host::Scene& scene, bool outro) {
    Entity& canvas = ScreenCanvas(scene, "Canvas_Level", 0);

    // The components that frame the run sit on entities that stay active all through it.
    Entity& control = scene.CreateEntity("Pause_Control", &canvas);
    control.Add<PauseControl>();
    Entity& intro = scene.CreateEntity("UI_Intro", &canvas);

    // Damage numbers float over the play, under the menus.
    Filling(scene, "Panel_PopUps", canvas).Add<PopUpsControl>()._popUp_Damage = std::string(content::kDamagePopUp);
    BuildLevelHud(scene, canvas);
    BuildIntro(scene, canvas, intro);
    host::Button& pauseButton = BuildPauseButton(scene, canvas);
    if (outro) BuildOutro(scene, canvas, scene.CreateEntity("UI_Outro", &canvas), control);
    // Hints and achievement news at the bottom centre, over the play and the outro, clear of
    // the outro's panel; under the pause menu.
    Toast& toast = BuildToast(scene, canvas, {0.5f, 0}, {0, 110}, 1100);
    toast.entity().Add<FirstMinuteHints>().toast = &toast;
    BuildPauseMenu(scene, canvas, control, pauseButton);
}

void BuildControlPrompt(host::Scene& scene) {
    // Its own canvas, drawn over the level's and taking taps first.
    Entity& canvas = ScreenCanvas(scene, "Canvas_ControlPrompt", 1);

    Entity& prompt = Overlay(scene, "ControlPrompt", canvas, true);
    Entity& window = Element(scene, "Window", prompt, kCentre, kCentre, {0, 0}, {1280, 640});
    Picture(window, "ui_control_prompt_panel");
    Label(Element(scene, "Text_Question", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1200, 130}), "ChooseControls", 60);

    // Option cards centred at x 400 and 880, y 360 of the panel (from its top-left corner).
    auto card = [&](const char* name, float x, const char* sprite, const char* key) -> host::Button& {
        Entity& e = Element(scene, name, window, kCentre, kCentre, {x - 640, 320 - 360}, {360, 360});
        e.Add<host::Image>().SetSprite(sprite);
        auto& button = e.Add<host::Button>();
        Label(Element(scene, "Label", e, {0.5f, 0}, {0.5f, 1}, {0, -8}, {400, 56}), key, 44);
        return button;
    };
    auto& select = prompt.Add<FirstControlSelect>();
    select.absolute = &card("Button_Absolute", 400, "ui_control_absolute", "Absolute");
    select.relative = &card("Button_Relative", 880, "ui_control_relative", "Relative");
    prompt.Add<host::FocusNavigator>().first = select.absolute->entity().ref();
}
