#include "content/MenuParts.hpp"
#include "content/MenuScene.hpp"

#include "content/MenuWindows.hpp"
#include "content/Toasts.hpp"
#include "content/UiParts.hpp"
#include "menu/ButtonEventLauncher.hpp"
#include "hud/UICoins.hpp"
#include "menu/HangarFocus.hpp"
#include "menu/HomeStatus.hpp"
#include "menu/UIButtonBack.hpp"
#include "menu/UIButtonGoToUrl.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

#include <functional>
#include <string>

// The menu's canvas, 1920x1080 reference pixels. The home panel shows the section tabs in the
// top-left corner, exit in the top-right, the web page in the bottom-left and the launch in the
// bottom-right, around the ship. A tab opens its section: the camera glides to the section's
// bay, the home panel gives way to the section's panel (its window and a back button), and the
// back button (or the back key) returns home. The back key at home asks whether to quit.

namespace {

using host::Entity;
using host::Vec2;
using host::Vec3;
using namespace content::ui;

/// Puts a section's window on `parent` (centred) and returns it; question dialogs go on
/// `dialogs`, the canvas's last child, so they cover everything.
using WindowBuilder = std::function<Entity&(host::Scene&, Entity& parent, Entity& dialogs)>;

struct Section {
    const char* name;   // entity names: Button_<name>, Panel_<name>
    const char* title;  // string-table key of its tab and title
    const char* glyph;
    Vec3 camera;        // where the camera looks, and how high its view is (half height)
    float cameraSize;
    float windowX;      // the window's centre, from the canvas centre, clear of the bay
    WindowBuilder window;
};

// The bays are drawn into the hangar's wall: the upgrade racks at x -6, the control room at
// x 5.5; the profile looks up through the window at the passing ships.
const Section kSections[] = {
    {"Upgrades", "Upgrades", "ui_glyph_upgrades", {-4.6f, 0.1f, -100}, 1.5f, 330,
     [](host::Scene& scene, Entity& parent, Entity&) -> Entity& { return BuildUpgradeWindow(scene, parent); }},
    {"Settings", "Settings", "ui_glyph_settings", {4.1f, 0.1f, -100}, 1.5f, -330, BuildSettingsWindow},
    {"Profile", "Profile", "ui_glyph_profile", {0, 0.9f, -100}, 1.2f, 0, BuildProfileWindow},
    {"Achievements", "Achievements", "ui_glyph_achievements", {0, 0.6f, -100}, 1.3f, 0,
     [](host::Scene& scene, Entity& parent, Entity&) -> Entity& { return BuildAchievementsWindow(scene, parent); }},
};
// Home: the camera's start in the hangar.
constexpr Vec3 kHomeCamera{0, 0, -100};
constexpr float kHomeCameraSize = 1.75f;
// A window is drawn at this scale so the bay beside it stays in view.
constexpr float kWindowScale = 0.85f;
// A tab's label box, wide enough for the longest title ("Налаштування" is 226 units at 34);
// the tabs stand a box and a gap apart, so no label runs into the next.
constexpr float kTabLabelWidth = 240;

void Show(host::EntityRef hide, host::EntityRef show) {
    if (Entity* e = hide.Get()) e->SetActive(false);
    if (Entity* e = show.Get()) e->SetActive(true);
}

HangarFocus& Focus(Entity& control, Vec3 camera, float size) {
    auto& focus = control.Add<HangarFocus>();
    focus.targetPosition = camera;
    focus.targetCameraSize = size;
    control.Get<host::Button>()->onClick.AddCall<&HangarFocus::StartCameraFocusEvent>(control.ref());
    return focus;
}

/// An icon button with its label under it.
host::Button& Tab(host::Scene& scene, const Section& s, Entity& parent, Vec2 at) {
    host::Button& tab = IconButton(scene, std::string("Button_") + s.name, parent, {0, 1}, at, s.glyph);
    Label(Element(scene, "Label", tab.entity(), {0.5f, 0}, {0.5f, 1}, {0, -4}, {kTabLabelWidth, 48}), s.title, 34);
    return tab;
}

/// The first button under `root` in drawing order (depth first), or null.
Entity* FirstButton(Entity& root) {
    if (root.Get<host::Button>()) return &root;
    for (Entity* child : root.children())
        if (Entity* found = FirstButton(*child)) return found;
    return nullptr;
}

void BuildSection(host::Scene& scene, const Section& s, Entity& canvas, Entity& home, Entity& dialogs, Vec2 tabAt) {
    Entity& panel = Filling(scene, std::string("Panel_") + s.name, canvas);
    Entity& slot = Element(scene, "Window", panel, kCentre, kCentre, {s.windowX, -40}, {1200, 860});
    slot.localScale = {kWindowScale, kWindowScale, 1};
    Entity& window = s.window(scene, slot, dialogs);
    host::Button& back = IconButton(scene, "Button_Back", panel, {0, 1}, {100, -88}, "ui_glyph_back");
    // Keys and pads walk the section from its window's first control (a window of readouts
    // only, from the back button).
    Entity* first = FirstButton(window);
    panel.Add<host::FocusNavigator>().first = (first ? first : &back.entity())->ref();
    back.entity().Add<UIButtonBack>();
    Focus(back.entity(), kHomeCamera, kHomeCameraSize);
    back.onClick.AddListener([panel = panel.ref(), home = home.ref()] { Show(panel, home); });
    panel.SetActive(false);

    host::Button& tab = Tab(scene, s, home, tabAt);
    Focus(tab.entity(), s.camera, s.cameraSize);
    tab.onClick.AddListener([panel = panel.ref(), home = home.ref()] { Show(home, panel); });
}

/// The player's standing on a plate in the bottom-left corner, right of the web button: the coin
/// balance, the mission the launch flies and its best score. Clear of the launch button from
/// 4:3 (1440 units wide) to 21:9.
void BuildStatus(host::Scene& scene, Entity& home) {
    constexpr Vec2 kPlate{520, 170};
    // The plate's art is see-through: a dark fill under it keeps its figures clear of the hangar
    // behind (inside the art's rounded corners).
    Entity& backing = Element(scene, "Backing_Status", home, {0, 0}, {0, 0}, {258, 44}, kPlate - Vec2{16, 16});
    auto& fill = backing.Add<host::Image>();
    fill.raycastTarget = false;
    fill.color = {0.02f, 0.04f, 0.1f, 0.82f};
    Entity& plate = Element(scene, "Panel_Status", home, {0, 0}, {0, 0}, {250, 36}, kPlate);
    Picture(plate, "ui_row_plate");
    auto line = [&](const char* name, float x, float y, float width, float fontSize) -> host::Text& {
        Entity& e = Element(scene, name, plate, {0, 1}, {0, 0.5f}, {x, -y}, {width, 50});
        host::Text& t = Label(e, "", fontSize, false);
        t.alignment = host::TextAnchor::MiddleLeft;
        return t;
    };
    Picture(Element(scene, "Icon_Coins", plate, {0, 1}, {0, 0.5f}, {28, -44}, {52, 52}), "ui_coin_icon");
    host::Text& coins = line("Text_Coins", 92, 44, 400, 44);
    coins.color = {1, 0.82f, 0.25f, 1};  // coin gold
    coins.entity().Add<UICoins>();
    auto& status = plate.Add<HomeStatus>();
    status.missionText = &line("Text_Mission", 28, 94, 470, 34);
    status.bestScoreText = &line("Text_BestScore", 28, 136, 470, 30);
    status.bestScoreText->color = {0.62f, 0.97f, 1, 1};
}

void BuildHome(host::Scene& scene, Entity& home, Entity& dialogs) {
    Entity& launch = Element(scene, "Button_Launch", home, {1, 0}, {1, 0}, {-56, 56}, {560, 160});
    Picture(launch, "ui_launch_button");
    auto& button = launch.Add<host::Button>();
    Label(Element(scene, "Label", launch, kCentre, kCentre, {-40, 2}, {400, 120}), "Launch", 64);
    launch.Add<ButtonEventLauncher>();
    home.Add<host::FocusNavigator>().first = launch.ref();  // keys and pads start on the launch
    button.onClick.AddCall<&ButtonEventLauncher::EventLaunchShip>(launch.ref());
    button.onClick.AddListener([home = home.ref()] { Show(home, {}); });  // the launch plays alone

    host::Button& web = IconButton(scene, "Button_Web", home, {0, 0}, {100, 100}, "ui_glyph_web");
    web.entity().Add<UIButtonGoToUrl>().targetUrl = std::string(content::kProjectPage);

    // Exit, behind its question: the back key at home.
    host::Button& exit = IconButton(scene, "Button_Quit", home, {1, 1}, {-100, -100}, "ui_glyph_exit");
    exit.entity().Add<UIButtonBack>();
    exit.onClick.AddListener([question = BuildExitWindow(scene, dialogs).ref()] { Show({}, question); });

    BuildStatus(scene, home);
}

}  // namespace

void BuildMenuInterface(host::Scene& scene) {
    Entity& canvas = ScreenCanvas(scene, "Canvas_Menu", 0);
    Entity& home = Filling(scene, "Panel_Home", canvas);
    // Dialogs cover everything: created now, they would draw first, so the sections go under a
    // layer of their own and the dialogs' layer comes last.
    Entity& sections = Filling(scene, "Sections", canvas);
    Entity& dialogs = Filling(scene, "Dialogs", canvas);
    BuildHome(scene, home, dialogs);
    float x = kTabLabelWidth / 2 + 10;  // the first label clear of the screen's edge
    for (const Section& s : kSections) {
        BuildSection(scene, s, sections, home, dialogs, {x, -88});
        x += kTabLabelWidth + 10;
    }
    // Achievement news over everything, under the tabs' labels and clear of the exit button.
    BuildToast(scene, canvas, {0.5f, 1}, {0, -340}, 900);
}
