#include "content/MenuWindows.hpp"

#include "content/AudioSources.hpp"
#include "content/ScoreTablePanel.hpp"
#include "content/SettingsTable.hpp"
#include "content/UiParts.hpp"
#include "content/UpgradeIcons.hpp"
#include "core/DeveloperTools.hpp"
#include "hud/ScoreTableView.hpp"
#include "hud/UICoins.hpp"
#include "menu/AchievementsWindow.hpp"
#include "menu/BestRunsDialog.hpp"
#include "menu/CoinsWindow.hpp"
#include "menu/DifficultyWindow.hpp"
#include "menu/ExitWindow.hpp"
#include "menu/ProfileWindow.hpp"
#include "menu/SettingRow.hpp"
#include "menu/SettingsPages.hpp"
#include "menu/UIButtonBack.hpp"
#include "menu/UpgradeWindow.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerClick.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <span>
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
/// The rows of the settings and profile windows, under the header band.
constexpr auto kRows = host::GridLayout::Column({600, 205}, 130);
/// Settings rows a page, above the exit button.
constexpr int kRowsPerPage = 4;
constexpr float kSettingNameWidth = 470;

/// A point given from the top-left corner of a box of `size`, as an offset from its centre.
constexpr Vec2 At(Vec2 size, float x, float y) { return {x - size.x / 2, size.y / 2 - y}; }

/// A window panel with its title in the header band.
Entity& Window(host::Scene& scene, const char* name, Entity& parent, const char* titleKey) {
    Entity& window = Element(scene, name, parent, kCentre, kCentre, {0, 0}, kWindow);
    Picture(window, "ui_window_panel");
    Label(Element(scene, "Text_Title", window, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1100, 120}), titleKey, 60);
    return window;
}

/// Row `index` of a window (laid out by kRows), with its name on the left.
Entity& Row(host::Scene& scene, const char* name, Entity& window, int index, const char* key, float nameWidth) {
    const Vec2 centre = kRows.At(index);
    Entity& row = Element(scene, name, window, kCentre, kCentre, At(kWindow, centre.x, centre.y), kRow);
    Picture(row, "ui_row_plate");
    Entity& label = Element(scene, "Text_Name", row, {0, 0.5f}, {0, 0.5f}, {30, 0}, {nameWidth, 100});
    Label(label, key, 42).alignment = host::TextAnchor::MiddleLeft;
    return row;
}

/// An option button on a row, centred at `x` from the row's left edge.
host::Button& Option(host::Scene& scene, const char* name, Entity& row, float x, const char* key, float fontSize,
                     bool localised) {
    return SpriteButton(scene, name, row, At(kRow, x, 60), kOption, "ui_button_small", key, fontSize, kOptionLabel,
                        localised);
}
host::Text& OptionText(host::Button& option) { return *option.entity().FindChild("Label")->Get<host::Text>(); }

/// A round button with a glyph, centred at `x` from the row's left edge.
host::Button& GlyphButton(host::Scene& scene, const char* name, Entity& row, float x, const char* glyph) {
    host::Button& button = IconButton(scene, name, row, kCentre, At(kRow, x, 60), glyph);
    button.entity().localScale = {kStepperScale, kStepperScale, 1};  // inside the row's height
    return button;
}

/// A full-screen overlay, inactive, with a window panel on it: a tap beside the panel or the
/// back key closes it; taps on the panel stay there. An `opaque` panel hides what lies under it
/// (a window of the same size would show through the panel's art).
Entity& OverlayPanel(host::Scene& scene, const char* name, Entity& dialogs, Vec2 size, const char* sprite,
                     bool opaque = false) {
    Entity& overlay = Overlay(scene, name, dialogs, false);
    auto& close = overlay.Add<host::Button>();
    close.pressedColor = host::Color::White();  // the dimmer does not flash when tapped
    const host::EntityRef self = overlay.ref();
    close.onClick.AddListener([self] {
        if (Entity* e = self.Get()) e->SetActive(false);
    });
    overlay.Add<UIButtonBack>();  // the back key closes it as a tap beside the panel does

    if (opaque) {
        // Inside the art's rounded border (its corners' radius is under 40 units).
        Entity& backing = Element(scene, "Backing", overlay, kCentre, kCentre, {0, 0}, {size.x - 80, size.y - 80});
        auto& fill = backing.Add<host::Image>();
        fill.raycastTarget = false;
        fill.color = {0.02f, 0.04f, 0.1f, 1};
    }
    Entity& panel = Element(scene, "Window", overlay, kCentre, kCentre, {0, 0}, size);
    Picture(panel, sprite);
    // A tap on the panel itself is taken here and does nothing, so that only a tap beside it
    // closes the overlay; the button is never interactable, so keys never focus it.
    auto& swallow = panel.Add<host::Button>();
    swallow.interactable = false;
    swallow.disabledColor = host::Color::White();
    return panel;
}

struct Question {
    Entity& overlay;
    host::Button& yes;
    host::Button& no;
};

/// A full-screen question, inactive: a tap beside the panel or on "No" closes it.
Question QuestionDialog(host::Scene& scene, const char* name, Entity& dialogs, const char* titleKey,
                        const char* questionKey) {
    Entity& panel = OverlayPanel(scene, name, dialogs, kDialog, "ui_dialog_panel");
    Entity& overlay = *panel.parent();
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

/// Gives the keys' focus to `button` in the menu it belongs to (the nearest FocusNavigator above it).
void FocusInItsMenu(Entity& button) {
    for (Entity* e = button.parent(); e; e = e->parent())
        if (auto* menu = e->Get<host::FocusNavigator>()) {
            menu->Focus(button);
            return;
        }
}

/// `open` opens `dialog`. Keys come back to `open` when the dialog closes, however it was
/// opened (a tap leaves the window's focus where it was: on its first button).
void OpensDialog(host::Button& open, Entity& dialog) {
    open.onClick.AddListener([dialog = dialog.ref(), self = open.entity().ref()] {
        if (Entity* button = self.Get()) FocusInItsMenu(*button);
        if (Entity* e = dialog.Get()) e->SetActive(true);
    });
}

/// The profile's best runs, a mission's table a page, as an inactive overlay: the close button, a
/// tap beside the panel or the back key closes it.
Entity& BestRunsOverlay(host::Scene& scene, Entity& dialogs) {
    Entity& panel = OverlayPanel(scene, "Dialog_BestRuns", dialogs, kWindow, "ui_window_panel", true);
    Entity& overlay = *panel.parent();
    Label(Element(scene, "Text_Title", panel, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1100, 120}), "BestRuns", 60);
    auto& dialog = overlay.Add<BestRunsDialog>();

    // The mission and its page between the page buttons, the table under them, scaled up from
    // the outro's.
    Entity& listing = Element(scene, "Listing", panel, kCentre, kCentre, {0, 0}, kWindow);
    dialog.listing = listing.ref();
    dialog.missionText = &Label(Element(scene, "Text_Mission", listing, kCentre, kCentre, At(kWindow, 600, 168), {560, 60}), "", 44, false);
    dialog.pageText = &Label(Element(scene, "Text_Page", listing, kCentre, kCentre, At(kWindow, 600, 216), {300, 32}), "", 26, false);
    dialog.pageText->color = {0.62f, 0.97f, 1, 1};
    constexpr float kTableScale = 1.25f;  // 1000 units wide, its rows 37.5 high
    ScoreTableView& table = content::BuildScoreTable(scene, listing, At(kWindow, 600, 246));
    table.entity().localScale = {kTableScale, kTableScale, 1};
    dialog.table = &table;
    Entity& empty = Element(scene, "Text_Empty", panel, kCentre, kCentre, At(kWindow, 600, 420), {960, 260});
    Label(empty, "BestRuns_None", 44);
    dialog.emptyText = empty.ref();

    const host::EntityRef self = overlay.ref();
    auto page = [&](const char* name, float x, const char* glyph) -> host::Button& {
        host::Button& button = IconButton(scene, name, panel, kCentre, At(kWindow, x, 190), glyph);
        button.entity().localScale = {kStepperScale, kStepperScale, 1};
        return button;
    };
    host::Button& previous = page("Button_PreviousPage", 190, "ui_glyph_previous");
    previous.onClick.AddCall<&BestRunsDialog::PreviousPage>(self);
    dialog.previous = previous.entity().ref();
    host::Button& next = page("Button_NextPage", 1010, "ui_glyph_play");
    next.onClick.AddCall<&BestRunsDialog::NextPage>(self);
    dialog.next = next.entity().ref();

    host::Button& close = LabelledButton(scene, "Button_Close", panel, At(kWindow, 600, 770), "Close");
    close.onClick.AddListener([self] {
        if (Entity* e = self.Get()) host::SendPointerClick(*e);
    });
    // Keys and pads start on the close button; the page buttons are a step up from it. The back
    // key is left to the overlay's own back button.
    panel.Add<host::FocusNavigator>().first = close.entity().ref();
    return overlay;
}

/// The statistic on a row: its value between the name and the steppers.
ProfileWindow& Statistic(host::Scene& scene, Entity& row, ProfileWindow::Type type) {
    Entity& value = Element(scene, "Text_Value", row, kCentre, kCentre, At(kRow, 650, 60), {300, 100});
    auto& w = value.Add<ProfileWindow>();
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
    const char* effect;  // what a level gives: a hit point, a gun, a defender or a drone more
    const char* icon;
};
constexpr std::array kCards{
    Card{Upgrade::Type::Armor, "Armor", "Effect_Armor", content::UpgradeIcon(Upgrade::Type::Armor)},
    Card{Upgrade::Type::MainGun, "MainGun", "Effect_MainGun", content::UpgradeIcon(Upgrade::Type::MainGun)},
    Card{Upgrade::Type::Defenders, "Defenders", "Effect_Defenders", content::UpgradeIcon(Upgrade::Type::Defenders)},
    Card{Upgrade::Type::Drones, "Drones", "Effect_Drones", content::UpgradeIcon(Upgrade::Type::Drones)},
};
/// The cards two a line, filling the window under the header band.
constexpr host::GridLayout kCardGrid{{310, 310}, {580, 320}, 2};

void UpgradeCard(host::Scene& scene, Entity& window, const Card& c, Vec2 place) {
    Entity& card = Element(scene, std::string("Upgrade_") + c.key, window, kCentre, kCentre, At(kWindow, place.x, place.y), kCard);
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
    w.upgradeLevelText = &text("Text_Level", {377, 116}, {334, 52}, "", 38, false);
    w.upgradeLevelText->color = {0.62f, 0.97f, 1, 1};
    host::Text& effect = text("Text_Effect", {377, 166}, {334, 44}, c.effect, 30, true);
    effect.color = {0.62f, 1, 0.66f, 1};  // a gain, in green
    w.upgradeEffect = effect.entity().ref();

    Entity& coin = Element(scene, "Icon_Coin", card, kCentre, kCentre, At(kCard, 58, 240), {52, 52});
    Picture(coin, "ui_coin_icon");
    w.upgradePriceIcon = coin.ref();
    w.upgradePriceText = &text("Text_Price", {172, 240}, {160, 64}, "", 44, false);
    w.upgradePriceText->color = {1, 0.82f, 0.25f, 1};  // coin gold
    w.upgradeButton = &SpriteButton(scene, "Button_Buy", card, At(kCard, 396, 238), {300, 100}, "ui_button_small",
                                        "Buy", 40, kOptionLabel);
    // A purchase: the sound, and a flash of light over the whole card (a bare rectangle of
    // colour, last so it covers the card's texts too; it lets taps through).
    w.purchaseSound = &SoundEffectSource(card, "sfx_purchase");
    Entity& flash = Element(scene, "Flash", card, kCentre, kCentre, {0, 0}, {kCard.x - 16, kCard.y - 16});
    auto& light = flash.Add<host::Image>();
    light.raycastTarget = false;
    light.color = {0.7f, 1, 1, 0};
    flash.SetActive(false);
    w.flash = &light;
    w.flashAlpha = 0.45f;
}

/// A row of the settings window from its table row, at place `index` of its page.
Entity& SettingsRow(host::Scene& scene, Entity& window, const content::SettingRowSpec& spec, int index) {
    using Kind = content::SettingRowSpec::Kind;
    Entity& row = Row(scene, spec.name, window, index, spec.labelKey, kSettingNameWidth);
    auto& setting = row.Add<SettingRow>();
    setting.option = spec.option;
    setting.apply = spec.apply;
    setting.refresh = spec.refresh;
    setting.localisedChoices = spec.localisedChoices;
    for (const auto& c : spec.choices) setting.choices.push_back({c.value, c.text});
    if (spec.kind == Kind::Switch) setting.choices = {{1, "On"}, {0, "Off"}};

    if (setting.choices.size() == 2) {
        // A button a value, as many as fit beside the name.
        const float fontSize = spec.kind == Kind::Switch ? 36 : 32;
        constexpr std::array kButtonAt{640.0f, 960.0f};
        for (std::size_t i = 0; i < setting.choices.size(); ++i) {
            SettingRow::Choice& c = setting.choices[i];
            c.button = &Option(scene, ("Button_" + c.text).c_str(), row, kButtonAt[i], c.text.c_str(), fontSize,
                               spec.localisedChoices);
            c.label = &OptionText(*c.button);
        }
        return row;
    }
    // Stepped: minus, the value, plus; a slider's bar under the value.
    setting.minus = &GlyphButton(scene, "Button_Less", row, 590, "ui_glyph_minus");
    setting.plus = &GlyphButton(scene, "Button_More", row, 1010, "ui_glyph_plus");
    const bool slider = spec.kind == Kind::Slider;
    Entity& value = Element(scene, "Text_Value", row, kCentre, kCentre, At(kRow, 800, slider ? 50 : 60),
                            {300, slider ? 76.0f : 100.0f});
    setting.valueText = &Label(value, "", 42, false);
    setting.valueText->color = {0.62f, 0.97f, 1, 1};  // accent, as the profile's values
    if (slider) {
        setting.unit = "%";
        constexpr Vec2 kTrack{280, 10};
        Entity& track = Element(scene, "Bar", row, kCentre, kCentre, At(kRow, 800, 98), kTrack);
        track.Add<host::Image>().color = {0.1f, 0.14f, 0.22f, 1};
        Entity& fill = Element(scene, "Fill", track, {0, 0.5f}, {0, 0.5f}, {0, 0}, kTrack);
        fill.Add<host::Image>().color = {0.62f, 0.97f, 1, 1};
        setting.fill = fill.Get<host::RectTransform>();
        setting.fillWidth = kTrack.x;
    }
    return row;
}

/// A round button that turns the settings' pages, on the exit button's line at `x`.
host::Button& PageButton(host::Scene& scene, Entity& window, const char* name, float x, const char* glyph) {
    return IconButton(scene, name, window, kCentre, At(kWindow, x, 750), glyph);
}

}  // namespace

host::Entity& BuildSettingsWindow(host::Scene& scene, Entity& parent, Entity& dialogs) {
    return BuildSettingsWindowOf(scene, parent, dialogs, content::SettingsTable());
}

host::Entity& BuildSettingsWindowOf(host::Scene& scene, Entity& parent, Entity& dialogs,
                                  std::span<const content::SettingRowSpec> rows) {
    Entity& window = Window(scene, "Window_Settings", parent, "Settings");
    auto& pages = window.Add<SettingsPages>();
    pages.perPage = kRowsPerPage;
    for (std::size_t i = 0; i < rows.size(); ++i)
        pages.rows.push_back(SettingsRow(scene, window, rows[i], static_cast<int>(i) % kRowsPerPage).ref());
    if (rows.size() > static_cast<std::size_t>(kRowsPerPage)) {
        pages.previous = &PageButton(scene, window, "Button_PreviousPage", 190, "ui_glyph_previous");
        pages.next = &PageButton(scene, window, "Button_NextPage", 1010, "ui_glyph_play");
    }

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
    Entity& coins = Row(scene, "Row_TotalCoins", window, 0, "TotalCoins", 460);
    ProfileWindow& total = Statistic(scene, coins, ProfileWindow::Type::TotalCoins);
    Entity& kills = Row(scene, "Row_Destroyed", window, 1, "Destroyed", 460);
    Statistic(scene, kills, ProfileWindow::Type::Destroyed);
    Entity& completed = Row(scene, "Row_Completed", window, 2, "Completed", 460);
    Statistic(scene, completed, ProfileWindow::Type::Completed);
    // The steppers set coins and difficulty at will: developer tools, not the player's.
    if (const auto* tools = scene.engine().Find<DeveloperTools>(); tools && tools->enabled) {
        Stepper<CoinsWindow>(scene, coins);
        Stepper<DifficultyWindow>(scene, completed);
    }

    Question reset = QuestionDialog(scene, "Dialog_Reset", dialogs, "ResetProgress", "ResetQuestion");
    reset.yes.onClick.AddCall<&ProfileWindow::ResetProgress>(total.entity().ref());
    reset.no.onClick.AddListener([dialog = reset.overlay.ref()] {
        if (Entity* e = dialog.Get()) host::SendPointerClick(*e);
    });
    // The reset on the right, the best runs on the left; the reset is built first, so that keys
    // start on it as they did when it stood alone.
    OpensDialog(LabelledButton(scene, "Button_Reset", window, At(kWindow, 870, 660), "ResetProgress"), reset.overlay);
    OpensDialog(LabelledButton(scene, "Button_BestRuns", window, At(kWindow, 330, 660), "BestRuns"),
                BestRunsOverlay(scene, dialogs));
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
    balance.Add<UICoins>();
    for (std::size_t i = 0; i < kCards.size(); ++i) UpgradeCard(scene, window, kCards[i], kCardGrid.At(static_cast<int>(i)));
    return window;
}

host::Entity& BuildAchievementsWindow(host::Scene& scene, Entity& parent) {
    Entity& window = Window(scene, "Window_Achievements", parent, "Achievements");
    auto& list = window.Add<AchievementsWindow>();
    // Two columns of eight rows under the header band (y 0-130 of the panel).
    constexpr Vec2 kEntry{550, 80};
    constexpr host::GridLayout kEntries{{315, 170}, {570, 86}, 8, true};
    for (int i = 0; i < Achievements::COUNT; ++i) {
        const auto a = static_cast<Achievement>(i);
        const std::string name(Achievements::Name(a));
        const Vec2 centre = kEntries.At(i);
        Entity& row = Element(scene, "Row_" + name, window, kCentre, kCentre, At(kWindow, centre.x, centre.y), kEntry);
        AchievementsWindow::Row& r = list.rows[static_cast<std::size_t>(i)];
        r.plate = &Picture(row, "ui_row_plate");
        auto text = [&](const char* element, Vec2 at, Vec2 size, const char* key, float fontSize, bool localised,
                        host::TextAnchor anchor) -> host::Text& {
            host::Text& t = Label(Element(scene, element, row, {0, 0.5f}, {0, 0.5f}, at, size), key, fontSize, localised);
            t.alignment = anchor;
            return t;
        };
        text("Text_Name", {20, 17}, {300, 40}, name.c_str(), 28, true, host::TextAnchor::MiddleLeft);
        const std::string info = name + "_Info";
        text("Text_Info", {20, -19}, {510, 32}, info.c_str(), 20, true, host::TextAnchor::MiddleLeft).color = {0.75f, 0.85f, 0.95f, 1};
        r.state = &text("Text_State", {320, 17}, {210, 40}, "", 26, false, host::TextAnchor::MiddleRight);
    }
    return window;
}

host::Entity& BuildExitWindow(host::Scene& scene, Entity& dialogs) {
    Question exit = QuestionDialog(scene, "Dialog_Exit", dialogs, "Exit", "ExitQuestion");
    auto& w = exit.overlay.Add<ExitWindow>();
    w.buttonYes = &exit.yes;
    w.buttonNo = &exit.no;
    return exit.overlay;
}
