#include "content/MenuWindows.hpp"

#include "content/UiParts.hpp"
#include "hud/UI_Coins.hpp"
#include "menu/CoinsWIndow.hpp"
#include "menu/DifficultyWindow.hpp"
#include "menu/ExitWindow.hpp"
#include "menu/OST_Window.hpp"
#include "menu/PanelControls.hpp"
#include "menu/ProfileWIndow.hpp"
#include "menu/SFX_Window.hpp"
#include "menu/UI_Button_Back.hpp"
#include "menu/UpgradeWindow.hpp"
#include "menu/VibrationWindow.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerClick.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <string>

// Panels are laid out in their sprite's pixels from the top-left corner (as docs/art.md gives
// them); At() turns such a point into the offset from the panel's centre that elements use.

namespace {

using host::Entity;
using host::Vec2;
using namespace content::ui;

constexpr Vec2 kWindow{1200, 860};
constexpr Vec2 kDialog{960, 480};
constexpr Vec2 kRow{1120, 120};
constexpr Vec2 kOption{300, 100};
constexpr Vec2 kOptionLabel{270, 80};
constexpr float kStepperScale = 0.8125f;  // 104 of the icon button's 128 units
constexpr Vec2 kCard{560, 300};

/// A point given from the top-left corner of a box of `size`, as an offset from its centre.
constexpr Vec2 At(Vec2 size, float x, float y) { return {x - size.x / 2, size.y / 2 - y}; }

/// A window panel with its title in the header band.
Entity& Window(host::Scene& scene, const char* name, Entity& parent, const char* titleKey) {
    Entity& window = Element(scene, name, parent, kCentre, kCentre, {0, 0}, kWindow);
    Picture(window, "ui_window_panel");
    Label(Element(scene, "Text_Title", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1100, 120}), titleKey, 60);
    return window;
}

/// A row of a window, centred at `y` from the panel's top, with its name on the left.
Entity& Row(host::Scene& scene, const char* name, Entity& window, float y, const char* key, float nameWidth) {
    Entity& row = Element(scene, name, window, kCentre, kCentre, At(kWindow, 600, y), kRow);
    Picture(row, "ui_row_plate");
    Entity& label = Element(scene, "Text_Name", row, {0, 0.5f}, {0, 0.5f}, {30, 0}, {nameWidth, 100});
    Label(label, key, 42).alignment = host::TextAnchor::MiddleLeft;
    return row;
}

/// An option button on a row, centred at `x` from the row's left edge.
host::Button& Option(host::Scene& scene, const char* name, Entity& row, float x, const char* key, float fontSize = 36) {
    return SpriteButton(scene, name, row, At(kRow, x, 60), kOption, "ui_button_small", key, fontSize,
                            kOptionLabel);
}
host::Text& OptionText(host::Button& option) { return *option.entity().FindChild("Label")->Get<host::Text>(); }

/// A round button with a glyph, centred at `x` from the row's left edge.
host::Button& GlyphButton(host::Scene& scene, const char* name, Entity& row, float x, const char* glyph) {
    host::Button& button = IconButton(scene, name, row, kCentre, At(kRow, x, 60), glyph);
    button.entity().localScale = {kStepperScale, kStepperScale, 1};  // inside the row's height
    return button;
}

template <class W>
W& Switch(host::Scene& scene, const char* name, Entity& window, float y, const char* key) {
    Entity& row = Row(scene, name, window, y, key, 470);
    host::Button& on = Option(scene, "Button_On", row, 640, "On");
    host::Button& off = Option(scene, "Button_Off", row, 960, "Off");
    auto& w = row.Add<W>();
    w.textON = &OptionText(on);
    w.textOFF = &OptionText(off);
    w.buttonON = &on;
    w.buttonOFF = &off;
    return w;
}

struct Question {
    Entity& overlay;
    host::Button& yes;
    host::Button& no;
};

/// A full-screen question, inactive: a tap beside the panel or on "No" closes it.
Question QuestionDialog(host::Scene& scene, const char* name, Entity& dialogs, const char* titleKey,
                        const char* questionKey) {
    Entity& overlay = Overlay(scene, name, dialogs, false);
    auto& close = overlay.Add<host::Button>();
    close.pressedColor = host::Color::White();  // the dimmer does not flash when tapped
    const host::EntityRef self = overlay.ref();
    close.onClick.AddListener([self] {
        if (Entity* e = self.Get()) e->SetActive(false);
    });
    overlay.Add<UI_Button_Back>();  // the back key closes the question as a tap beside it does

    Entity& panel = Element(scene, "Window", overlay, kCentre, kCentre, {0, 0}, kDialog);
    Picture(panel, "ui_dialog_panel");
    // A tap on the panel itself is taken here and does nothing, so that only a tap beside it
    // closes the dialog; the button is never interactable, so keys never focus it.
    auto& swallow = panel.Add<host::Button>();
    swallow.interactable = false;
    swallow.disabledColor = host::Color::White();
    Label(Element(scene, "Text_Title", panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {900, 120}), titleKey, 56);
    Label(Element(scene, "Text_Question", panel, kCentre, kCentre, At(kDialog, 480, 225), {880, 150}), questionKey, 46);
    auto answer = [&](const char* button, float x, const char* key) -> host::Button& {
        return SpriteButton(scene, button, panel, At(kDialog, x, 385), kOption, "ui_button_small", key, 40,
                                kOptionLabel);
    };
    host::Button& yes = answer("Button_Yes", 290, "Yes");
    host::Button& no = answer("Button_No", 670, "No");
    // Keys and pads: the answers take the focus, "No" first. The back key is left to the
    // overlay's own back button (it closes the question as a tap beside it does).
    panel.Add<host::FocusNavigator>().first = no.entity().ref();
    return {overlay, yes, no};
}

/// The statistic on a row: its value between the name and the steppers.
ProfileWIndow& Statistic(host::Scene& scene, Entity& row, ProfileWIndow::Type type) {
    Entity& value = Element(scene, "Text_Value", row, kCentre, kCentre, At(kRow, 650, 60), {300, 100});
    auto& w = value.Add<ProfileWIndow>();
    w.windowType = type;
    w.textfield = &Label(value, "", 48, false);
    w.textfield->color = {0.62f, 0.97f, 1, 1};  // accent: values read apart from their names
    return w;
}

template <class W>
void Stepper(host::Scene& scene, Entity& row) {
    auto& w = row.Add<W>();
    w.buttonOFF = &GlyphButton(scene, "Button_Minus", row, 890, "ui_glyph_minus");
    w.buttonON = &GlyphButton(scene, "Button_Plus", row, 1030, "ui_glyph_plus");
}

struct Card {
    Upgrade::Type type;
    const char* key;
    const char* icon;
    float x, y;  // centre in the window
};
constexpr std::array kCards{
    Card{Upgrade::Type::Armor, "Armor", "ui_upgrade_armor", 310, 310},
    Card{Upgrade::Type::MainGun, "MainGun", "ui_upgrade_main_gun", 890, 310},
    Card{Upgrade::Type::Defenders, "Defenders", "ui_upgrade_defenders", 310, 630},
    Card{Upgrade::Type::Drones, "Drones", "ui_upgrade_drones", 890, 630},
};

void UpgradeCard(host::Scene& scene, Entity& window, const Card& c) {
    Entity& card = Element(scene, std::string("Upgrade_") + c.key, window, kCentre, kCentre, At(kWindow, c.x, c.y), kCard);
    Picture(card, "ui_upgrade_card");
    Picture(Element(scene, "Icon", card, kCentre, kCentre, At(kCard, 110, 110), {128, 128}), c.icon);
    auto text = [&](const char* name, Vec2 centre, Vec2 size, const char* key, float fontSize, bool localised) -> host::Text& {
        host::Text& t = Label(Element(scene, name, card, kCentre, kCentre, At(kCard, centre.x, centre.y), size), key,
                              fontSize, localised);
        t.alignment = host::TextAnchor::MiddleLeft;
        return t;
    };
    text("Text_Name", {377, 52}, {334, 78}, c.key, 38, true);  // room for two lines
    auto& w = card.Add<UpgradeWindow>();
    w.upgradeType = c.type;
    w.upgradeLevelText = &text("Text_Level", {377, 124}, {334, 56}, "", 38, false);
    w.upgradeLevelText->color = {0.62f, 0.97f, 1, 1};
    Entity& coin = Element(scene, "Icon_Coin", card, kCentre, kCentre, At(kCard, 58, 240), {52, 52});
    Picture(coin, "ui_coin_icon");
    w.upgradePriceIcon = coin.ref();
    w.upgradePriceText = &text("Text_Price", {172, 240}, {160, 64}, "", 44, false);
    w.upgradePriceText->color = {1, 0.82f, 0.25f, 1};  // coin gold
    w.upgradeButton = &SpriteButton(scene, "Button_Buy", card, At(kCard, 396, 238), {300, 100}, "ui_button_small",
                                        "Buy", 40, kOptionLabel);
}

}  // namespace

host::Entity& BuildSettingsWindow(host::Scene& scene, Entity& parent, Entity& dialogs) {
    Entity& window = Window(scene, "Window_Settings", parent, "Settings");
    Switch<OST_Window>(scene, "Row_Music", window, 205, "Music");
    Switch<SFX_Window>(scene, "Row_Sound", window, 335, "SoundEffects");
    Switch<VibrationWindow>(scene, "Row_Vibration", window, 465, "Vibration");

    Entity& controls = Row(scene, "Row_Controls", window, 595, "Controls", 470);
    auto& panel = controls.Add<PanelControls>();
    panel.absolute = &Option(scene, "Button_Absolute", controls, 640, "Absolute", 32);
    panel.relative = &Option(scene, "Button_Relative", controls, 960, "Relative", 32);
    panel.absoluteText = &OptionText(*panel.absolute);
    panel.relativeText = &OptionText(*panel.relative);

    Entity& exit = BuildExitWindow(scene, dialogs);
    host::Button& open = LabelledButton(scene, "Button_Exit", window, At(kWindow, 600, 750), "Exit");
    const host::EntityRef exitRef = exit.ref();
    open.onClick.AddListener([exitRef] {
        if (Entity* e = exitRef.Get()) e->SetActive(true);
    });
    return window;
}

host::Entity& BuildProfileWindow(host::Scene& scene, Entity& parent, Entity& dialogs) {
    Entity& window = Window(scene, "Window_Profile", parent, "Profile");
    Entity& coins = Row(scene, "Row_TotalCoins", window, 205, "TotalCoins", 460);
    ProfileWIndow& total = Statistic(scene, coins, ProfileWIndow::Type::TotalCoins);
    Stepper<CoinsWIndow>(scene, coins);
    Entity& kills = Row(scene, "Row_Destroyed", window, 335, "Destroyed", 460);
    Statistic(scene, kills, ProfileWIndow::Type::Destroyed);
    Entity& completed = Row(scene, "Row_Completed", window, 465, "Completed", 460);
    Statistic(scene, completed, ProfileWIndow::Type::Completed);
    Stepper<DifficultyWindow>(scene, completed);

    Question reset = QuestionDialog(scene, "Dialog_Reset", dialogs, "ResetProgress", "ResetQuestion");
    reset.yes.onClick.AddCall(total.entity().ref(), "ResetProgres");
    reset.no.onClick.AddListener([dialog = reset.overlay.ref()] {
        if (Entity* e = dialog.Get()) host::SendPointerClick(*e);
    });
    host::Button& open = LabelledButton(scene, "Button_Reset", window, At(kWindow, 600, 660), "ResetProgress");
    open.onClick.AddListener([dialog = reset.overlay.ref()] {
        if (Entity* e = dialog.Get()) e->SetActive(true);
    });
    return window;
}

host::Entity& BuildUpgradeWindow(host::Scene& scene, Entity& parent) {
    Entity& window = Window(scene, "Window_Upgrades", parent, "Upgrades");
    // The title keeps the middle of the header; the balance reads at its right end.
    window.FindChild("Text_Title")->Get<host::RectTransform>()->sizeDelta = {640, 120};
    Picture(Element(scene, "Icon_Coins", window, kCentre, kCentre, At(kWindow, 960, 62), {64, 64}), "ui_coin_icon");
    Entity& balance = Element(scene, "Text_Coins", window, kCentre, kCentre, At(kWindow, 1080, 62), {160, 80});
    Label(balance, "", 48, false).alignment = host::TextAnchor::MiddleLeft;
    balance.Get<host::Text>()->color = {1, 0.82f, 0.25f, 1};
    balance.Add<UI_Coins>();
    for (const Card& c : kCards) UpgradeCard(scene, window, c);
    return window;
}

host::Entity& BuildExitWindow(host::Scene& scene, Entity& dialogs) {
    Question exit = QuestionDialog(scene, "Dialog_Exit", dialogs, "Exit", "ExitQuestion");
    auto& w = exit.overlay.Add<ExitWindow>();
    w.buttonYes = &exit.yes;
    w.buttonNo = &exit.no;
    return exit.overlay;
}
