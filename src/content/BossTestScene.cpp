#include "content/BossTestScene.hpp"

#include "content/Backgrounds.hpp"
#include "content/LevelMusic.hpp"
#include "content/LevelScene.hpp"
#include "content/UiParts.hpp"
#include "core/Difficulty.hpp"
#include "constants/Scenes.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "hud/PracticeResult.hpp"
#include "localisation/Localisation.hpp"
#include "menu/BossPractice.hpp"
#include "menu/UIButtonBack.hpp"
#include "menu/UIButtonLoadMainMenu.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/Text.hpp"
#include "player/FirstStart.hpp"

#include <algorithm>
#include <string>
#include <vector>

using namespace content::ui;

namespace {

/// A boss's name on its button: its string-table name ("Boss_" + template) where the table has
/// one, else the template's own.
std::string ButtonLabel(const std::string& boss) {
    const std::string name = Localisation::GetString("Boss_" + boss);
    return name == Localisation::UnknownString ? boss : name;
}

// The window is 720 x 800 with its header band in the top 120 units and the main-menu button
// centred 290 below its middle; the boss buttons share the room between them (y 260 to -210).
constexpr float kRoomTop = 260, kRoomBottom = -210;

/// The boss buttons: up to three in a column of large buttons, more in two columns of small
/// ones (a lone last one centred), shrunk together should even that not fit.
void BuildBossButtons(host::Scene& scene, host::Entity& window, BossPractice& practice,
                      const std::vector<std::string>& bosses) {
    const int n = static_cast<int>(bosses.size());
    const bool large = n <= 3;
    const int columns = large ? 1 : 2;
    const int rows = (n + columns - 1) / columns;
    const host::Vec2 size = large ? host::Vec2{440, 120} : host::Vec2{300, 100};
    const float gap = large ? 10 : 15;
    const float room = kRoomTop - kRoomBottom;
    const float scale = std::min(1.0f, room / (rows * (size.y + gap) - gap));
    const float step = (size.y + gap) * scale;
    const float top = (kRoomTop + kRoomBottom) / 2 + step * static_cast<float>(rows - 1) / 2;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns, column = i % columns;
        const bool alone = columns == 2 && i == n - 1 && n % 2 == 1;
        const float x = columns == 1 || alone ? 0 : (column == 0 ? -1.0f : 1.0f) * (size.x + 30) * scale / 2;
        const host::Vec2 at{x, top - step * static_cast<float>(row)};
        const std::string& boss = bosses[static_cast<std::size_t>(i)];
        const std::string label = ButtonLabel(boss);
        host::Button& b = large ? LabelledButton(scene, "Button_Boss_" + boss, window, at, label.c_str(), false)
                                : SpriteButton(scene, "Button_Boss_" + boss, window, at, size, "ui_button_small",
                                               label.c_str(), 40, {280, 86}, false);
        b.entity().localScale = {scale, scale, 1};
        b.onClick.AddListener([&practice, boss] { practice.Fight(boss); });
    }
}

// The chooser: the boss buttons on the pause panel's art, or the notice that there is no boss
// yet; the main-menu button (also the back key) under them.
void BuildChooser(host::Scene& scene, BossPractice& practice) {
    host::Entity& canvas = ScreenCanvas(scene, "Canvas_BossPractice", 2);
    host::Entity& chooser = Overlay(scene, "Panel_Chooser", canvas, true);
    host::Entity& window = Element(scene, "Window", chooser, kCentre, kCentre, {0, 0}, {720, 800});
    Picture(window, "ui_pause_panel");
    Label(Element(scene, "Text_Title", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {720, 120}), "BossPractice", 48);

    const std::vector<std::string> bosses = scene.engine().templates().NamesOfKind(content::kBossKind);
    BuildBossButtons(scene, window, practice, bosses);
    if (bosses.empty())
        Label(Element(scene, "Text_NoBoss", window, kCentre, kCentre, {0, 60}, {640, 240}), "NoBossesYet", 44);

    host::Button& home = LabelledButton(scene, "Button_MainMenu", window, {0, -290}, "MainMenu");
    home.entity().Add<UIButtonLoadMainMenu>();
    home.entity().Add<UIButtonBack>();
    practice.chooser = chooser.ref();
}

/// The result panel over the arena, opened by PracticeResult after the finish: the outcome on
/// the header band, the fight's time and hits taken, a retry of the same boss and the way back
/// to the chooser (also the back key).
void BuildResult(host::Scene& scene, BossPractice& practice) {
    host::Entity& canvas = ScreenCanvas(scene, "Canvas_PracticeResult", 3);
    host::Entity& result = Overlay(scene, "Panel_PracticeResult", canvas, false);
    host::Entity& window = Element(scene, "Window", result, kCentre, kCentre, {0, 0}, {720, 800});
    Picture(window, "ui_pause_panel");
    host::Text& outcome = Label(Element(scene, "Text_Outcome", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {680, 120}), "", 48, false);
    host::Text* values[2] = {};
    const char* labels[] = {"Stat_Time", "Stat_HitsTaken"};
    for (int i = 0; i < 2; ++i) {
        host::Entity& row = Element(scene, std::string("Row_") + labels[i], window, kCentre, kCentre,
                                    {0, 190 - 60.0f * static_cast<float>(i)}, {600, 50});
        Label(Element(scene, "Label", row, {0, 0.5f}, {0, 0.5f}, {0, 0}, {400, 50}), labels[i], 36).alignment =
            host::TextAnchor::MiddleLeft;
        values[i] = &Label(Element(scene, "Value", row, {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 50}), "", 36, false);
        values[i]->alignment = host::TextAnchor::MiddleRight;
    }
    host::Button& retry = LabelledButton(scene, "Button_Retry", window, {0, -60}, "Retry");
    host::Button& back = LabelledButton(scene, "Button_Back", window, {0, -230}, "Back");
    host::Engine& engine = scene.engine();
    retry.onClick.AddListener([&engine, &practice] {
        engine.clock().timeScale = 1;
        engine.LoadScene(std::string(content::kPracticeRetryScene) + practice.chosen());
    });
    back.onClick.AddListener([&engine] {
        engine.clock().timeScale = 1;
        engine.LoadScene(k::Scenes::SCENE___BOSS_TEST);
    });
    auto& keys = result.Add<host::FocusNavigator>();
    keys.first = retry.entity().ref();
    keys.back = back.entity().ref();

    auto& tally = scene.CreateEntity("PracticeResult", &canvas).Add<PracticeResult>();
    tally.panel = result.ref();
    tally.textOutcome = &outcome;
    tally.textTime = values[0];
    tally.textHits = values[1];
}

}  // namespace

void RegisterPracticeRetries(host::Engine& engine) {
    for (const std::string& boss : engine.templates().NamesOfKind(content::kBossKind))
        engine.RegisterScene(std::string(content::kPracticeRetryScene) + boss,
                             [boss](host::Scene& scene) { BuildBossRunScene(scene, boss); });
}

void BuildBossTestScene(host::Scene& scene) {
    // As the level scene: the interface first, the run before the control prompt and the ship;
    // the result panel stands in for the outro. Played at the player's game speed.
    scene.engine().SetPace(PlayerOptions::GameSpeed(scene.engine().Service<PrefsManager>()));
    BuildLevelInterface(scene, false);
    host::Entity& manager = scene.CreateEntity("LevelManager");
    manager.tag = "GameController";
    manager.Add<LevelManager>();
    manager.Add<Difficulty>();
    scene.CreateEntity("FirstStart").Add<FirstStart>();
    BuildShipArena(scene);
    BuildBackdrops(scene);
    BuildLevelMusic(scene);
    BuildControlPrompt(scene);

    auto& practice = scene.CreateEntity("BossPractice").Add<BossPractice>();
    BuildChooser(scene, practice);
    BuildResult(scene, practice);
}

void BuildBossRunScene(host::Scene& scene, const std::string& boss) {
    BuildBossTestScene(scene);
    if (host::Entity* practice = scene.FindRoot("BossPractice")) practice->Get<BossPractice>()->Fight(boss);
}
