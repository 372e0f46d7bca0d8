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

// The chooser: the boss buttons in two columns on the pause panel's art, or the notice that there is
// no boss yet; the main-menu button (also the back key) under them.
void BuildChooser(host::Scene& scene, BossPractice& practice) {
    host::Entity& canvas = ScreenCanvas(scene, "Canvas_BossPractice", 2);
    host::Entity& chooser = Overlay(scene, "Panel_Chooser", canvas, true);
    host::Entity& window = Element(scene, "Window", chooser, kCentre, kCentre, {0, 0}, {720, 800});
    Picture(window, "ui_pause_panel");
    Label(Element(scene, "Text_Title", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {720, 120}), "BossPractice", 48);

    const std::vector<std::string> bosses = scene.engine().templates().NamesOfKind(content::kBossKind);
    // Two to a row, four rows between the title and the main-menu button: room for eight.
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        const std::string& boss = bosses[i];  // names as the templates have them
        const host::Vec2 at{i % 2 == 0 ? -170.0f : 170.0f, 180.0f - 110.0f * static_cast<float>(i / 2)};
        host::Button& b = SpriteButton(scene, "Button_Boss_" + boss, window, at, {300, 100}, "ui_button_small",
                                       boss.c_str(), 40, {280, 86}, false);
        b.onClick.AddListener([&practice, boss] { practice.Fight(boss); });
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
