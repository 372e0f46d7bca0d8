#include "content/BossTestScene.hpp"

#include "content/Backgrounds.hpp"
#include "content/LevelMusic.hpp"
#include "content/LevelScene.hpp"
#include "content/UiParts.hpp"
#include "core/Difficulty.hpp"
#include "core/LevelManager.hpp"
#include "menu/BossPractice.hpp"
#include "menu/UI_Button_Back.hpp"
#include "menu/UI_Button_LoadMainMenu.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "player/FirstStart.hpp"

#include <string>

using namespace content::ui;

namespace {

// The chooser: a column of boss buttons on the pause panel's art, or the notice that there is
// no boss yet; the main-menu button (also the back key) under them.
void BuildChooser(host::Scene& scene, BossPractice& practice) {
    host::Entity& canvas = ScreenCanvas(scene, "Canvas_BossPractice", 2);
    host::Entity& chooser = Overlay(scene, "Panel_Chooser", canvas, true);
    host::Entity& window = Element(scene, "Window", chooser, kCentre, kCentre, {0, 0}, {720, 800});
    Picture(window, "ui_pause_panel");
    Label(Element(scene, "Text_Title", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {720, 120}), "BossPractice", 48);

    const std::vector<std::string> bosses = scene.engine().templates().NamesOfKind(content::kBossKind);
    float y = 150;
    for (const std::string& boss : bosses) {  // names as the templates have them
        host::Button& b = LabelledButton(scene, "Button_Boss_" + boss, window, {0, y}, boss.c_str(), false);
        b.onClick.AddListener([&practice, boss] { practice.Fight(boss); });
        y -= 130;
    }
    if (bosses.empty())
        Label(Element(scene, "Text_NoBoss", window, kCentre, kCentre, {0, 60}, {640, 240}), "NoBossesYet", 44);

    host::Button& home = LabelledButton(scene, "Button_MainMenu", window, {0, -290}, "MainMenu");
    home.entity().Add<UI_Button_LoadMainMenu>();
    home.entity().Add<UI_Button_Back>();
    practice.chooser = chooser.ref();
}

}  // namespace

void BuildBossTestScene(host::Scene& scene) {
    // As the level scene: the interface first, the run before the control prompt and the ship.
    BuildLevelInterface(scene);
    host::Entity& manager = scene.CreateEntity("LevelManager");
    manager.tag = "GameController";
    manager.Add<LevelManager>();
    manager.Add<Difficulty>();
    scene.CreateEntity("FirstStart").Add<FirstStart>();
    BuildShipArena(scene);
    BuildBackdrops(scene);
    BuildLevelMusic(scene);
    BuildControlPrompt(scene);

    BuildChooser(scene, scene.CreateEntity("BossPractice").Add<BossPractice>());
}
