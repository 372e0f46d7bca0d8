// Every text of the menu's windows fits its rectangle in every language: each window is drawn
// offscreen at 1920x1080 (one pixel per reference pixel) with the real fonts, and each text's
// laid-out block (wrapped at its rectangle's width, as the renderer draws it) must lie inside
// its rectangle, at both text sizes. Set STARWAKE_WINDOW_PNGS to a folder to keep the frames.
#include "content/MenuParts.hpp"
#include "content/MenuWindows.hpp"
#include "content/UiParts.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "core/ScoreTable.hpp"
#include "core/Upgrade.hpp"
#include "menu/SettingRow.hpp"
#include "menu/SettingsPages.hpp"
#include "services/Achievements.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/TextFit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::kTextSizes;
using testing_support::SizeName;
using testing_support::TextSize;

struct Shown {
    const char* name;
    std::function<void(host::Scene&, host::Entity& canvas)> build;
    int page = 0;  // the settings' page shown
};

class MenuWindowsTextFitTest : public testing_support::TextFitFixture {
protected:
    /// The longest values the windows show in play: five-digit balances and prices, a top
    /// level, a negative balance beside them.
    void LongestProfile() {
        prefs.SetInt("Coins", 99999);
        prefs.SetInt("TotalCoins", -99999);
        prefs.SetInt("Kills", 999999);
        prefs.SetFloat("Difficulty", 0.8899999f);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Armor).NewData(9, 10, 50, 5);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::MainGun).NewData(5, 5, 150, 3);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Defenders).NewData(3, 4, 250, 3);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Drones).NewData(4, 5, 500, 2);
        prefs.SetInt("BestScore.89", 9999999);
        // Two missions of best runs (so that the page buttons show), one a full table at its
        // widest: seven-digit scores, top levels, a two-digit place.
        for (int i = 0; i < 10; ++i)
            engine.Service<PrefsManager>().AddScore(89, {9999999 - i, "2026-12-31", 0.8899999f, {10, 10, 10, 10}, 100});
        engine.Service<PrefsManager>().AddScore(100, {8888888, "2026-12-31", 1.0f, {10, 10, 10, 10}, 100});
        // Every other achievement unlocked: the list shows both states and the longest counts.
        for (int i = 0; i < Achievements::COUNT; i += 2) engine.Service<Achievements>().Report(static_cast<Achievement>(i + 1));
    }
    /// Takes every best run out of the profile LongestProfile wrote.
    void ClearScores() {
        for (int mission : {89, 100})
            for (int place = 1; place <= 10; ++place) prefs.DeleteKey("Scores." + std::to_string(mission) + "." + std::to_string(place));
    }
    void CheckEverySettingsPageAndValue(const std::string& name, std::vector<std::string>& faults);
};

/// Every page of the settings window, each stepped row showing each of its values in turn.
void MenuWindowsTextFitTest::CheckEverySettingsPageAndValue(const std::string& name, std::vector<std::string>& faults) {
    host::Entity& root = *engine.scene()->Roots().front();
    SettingsPages* pages = nullptr;
    for (host::Entity* e : root.SelfAndDescendants())
        if (auto* p = e->Get<SettingsPages>()) pages = p;
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->pages(); ++page) {
        pages->ShowPage(page);
        Frames(1);
        CheckTexts(root, name + " page " + std::to_string(page + 1), faults);
        SaveFrame(name + "-page" + std::to_string(page + 1));
        for (host::Entity* e : root.SelfAndDescendants()) {
            auto* row = e->Get<SettingRow>();
            if (!row || !e->activeInHierarchy() || !row->valueText || row->choices.empty()) continue;
            // The language row's values are the languages the outer loop draws; choosing one
            // would switch every text after it to that language.
            if (e->name == "Row_Language") continue;
            for (const SettingRow::Choice& c : std::vector<SettingRow::Choice>(row->choices)) {
                row->Choose(c.value);
                Frames(1);
                CheckTexts(*e, name + " " + e->name + " " + c.text, faults);
            }
        }
    }
}

/// Opens the named overlay of the window (its question dialog).
void Open(host::Entity& canvas, const char* dialog) {
    for (host::Entity* e : canvas.SelfAndDescendants())
        if (e->name == dialog) e->SetActive(true);
}

TEST_F(MenuWindowsTextFitTest, EveryTextFitsItsRectangleInEveryLanguage) {
    ASSERT_NE(backend, nullptr);
    const Shown windows[] = {
        {"settings", [](host::Scene& s, host::Entity& c) { BuildSettingsWindow(s, c, c); }},
        {"settings-2", [](host::Scene& s, host::Entity& c) { BuildSettingsWindow(s, c, c); }, 1},
        {"settings-3", [](host::Scene& s, host::Entity& c) { BuildSettingsWindow(s, c, c); }, 2},
        {"profile", [](host::Scene& s, host::Entity& c) { BuildProfileWindow(s, c, c); }},
        {"upgrades", [](host::Scene& s, host::Entity& c) { BuildUpgradeWindow(s, c); }},
        {"achievements", [](host::Scene& s, host::Entity& c) { BuildAchievementsWindow(s, c); }},
        {"exit", [](host::Scene& s, host::Entity& c) {
             BuildSettingsWindow(s, c, c);
             Open(c, "Dialog_Exit");
         }},
        {"reset", [](host::Scene& s, host::Entity& c) {
             BuildProfileWindow(s, c, c);
             Open(c, "Dialog_Reset");
         }},
        {"best-runs", [](host::Scene& s, host::Entity& c) {
             BuildProfileWindow(s, c, c);
             Open(c, "Dialog_BestRuns");
         }},
        {"best-runs-empty", [this](host::Scene& s, host::Entity& c) {
             ClearScores();
             BuildProfileWindow(s, c, c);
             Open(c, "Dialog_BestRuns");
         }},
    };
    std::vector<std::string> faults;
    int checked = 0;
    for (const std::string& language : testing_support::TableLanguageNames()) {
        UseLanguage(language);
        for (const Shown& w : windows)
            for (const TextSize size : kTextSizes) {
                prefs.DeleteAll();
                LongestProfile();
                engine.Service<PrefsManager>().SetOption(options::kTextSize, static_cast<int>(size));
                const std::string name = std::string(language) + "-" + w.name + SizeName(size);
                engine.RegisterScene(name, [&w](host::Scene& s) { w.build(s, content::ui::ScreenCanvas(s, "Canvas", 0)); });
                engine.LoadScene(name);
                Frames(2);  // localised before the first frame, drawn in the second
                if (w.page > 0) {
                    for (host::Entity* e : engine.scene()->Roots().front()->SelfAndDescendants())
                        if (auto* pages = e->Get<SettingsPages>()) pages->ShowPage(w.page);
                    Frames(2);
                }
                CheckTexts(*engine.scene()->Roots().front(), name, faults);
                ++checked;
                SaveFrame(name);
                if (std::string_view(w.name) == "settings") CheckEverySettingsPageAndValue(name, faults);
            }
    }
    EXPECT_EQ(checked, 9 * 10 * 2);
    ExpectLargeTextEnlarges();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// The home's section tabs stand side by side, each label under its icon: in every language a
// label fits its box, and the boxes neither overlap nor leave the screen. The status plate and
// an achievement's toast, at their longest, fit too.
TEST_F(MenuWindowsTextFitTest, TheHomeTabsLabelsFitSideBySideInEveryLanguage) {
    ASSERT_NE(backend, nullptr);
    engine.RegisterScene("Home", [](host::Scene& s) { BuildMenuInterface(s); });
    std::vector<std::string> faults;
    for (const std::string& language : testing_support::TableLanguageNames())
        for (const TextSize size : kTextSizes) {
            UseLanguage(language);
            prefs.DeleteAll();
            services.ClearReports();
            LongestProfile();
            engine.Service<PrefsManager>().SetOption(options::kTextSize, static_cast<int>(size));
            engine.Service<Achievements>().ClearUnshown();
            engine.Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);  // news not yet shown: the toast
            engine.LoadScene("Home");
            Frames(2);
            std::vector<host::Rect> labels;
            for (host::Entity* root : engine.scene()->Roots()) {
                CheckTexts(*root, std::string(language) + " home", faults);
                for (host::Entity* e : root->SelfAndDescendants())
                    if (e->name == "Label" && e->parent() && e->parent()->name.starts_with("Button_") &&
                        e->parent()->parent() && e->parent()->parent()->name == "Panel_Home" && e->activeInHierarchy() &&
                        e->Get<host::RectTransform>()->anchorMin.y == 0)  // under the icon, not the launch's
                        labels.push_back(host::RectTransform::LayoutOf(*e).rect);
            }
            SaveFrame(std::string(language) + "-home" + SizeName(size));
            ASSERT_EQ(labels.size(), 4u) << language;  // upgrades, settings, profile, achievements
            std::sort(labels.begin(), labels.end(), [](const host::Rect& a, const host::Rect& b) { return a.min.x < b.min.x; });
            EXPECT_GE(labels.front().min.x, 0) << language;
            for (std::size_t i = 1; i < labels.size(); ++i)
                EXPECT_LE(labels[i - 1].max.x, labels[i].min.x) << language << ": tab labels " << i - 1 << " and " << i << " overlap";
        }
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

}  // namespace
