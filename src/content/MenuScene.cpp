#include "content/MenuScene.hpp"

#include "constants/Scenes.hpp"
#include "content/UiParts.hpp"
#include "menu/LoadLevel.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"

#include <string>

using namespace content::ui;

void BuildMenuScene(host::Scene& scene) {
    host::Entity& canvas = ScreenCanvas(scene, "Canvas_Menu", 0);
    host::Button& launch = LabelledButton(scene, "Button_Launch", canvas, {0, -300}, "Launch");
    launch.entity().Add<LoadLevel>().levelName = std::string(k::Scenes::SCENE___TEST);
}
