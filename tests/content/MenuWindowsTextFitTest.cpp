// Every text of the menu's windows fits its rectangle in every language: each window is drawn
// offscreen at 1920x1080 (one pixel per reference pixel) with the real fonts, and each text's
// laid-out block (wrapped at its rectangle's width, as the renderer draws it) must lie inside
// its rectangle. Set STARWAKE_WINDOW_PNGS to a folder to keep the frames.
#include "content/MenuWindows.hpp"
#include "content/UiParts.hpp"
#include "localisation/Localisation.hpp"
#include "player/Upgrade.hpp"
#include "platform/device/Device.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const kLanguages[] = {"English", "French",  "German",  "Italian",  "Polish",
                                  "Portuguese", "Russian", "Spanish", "Ukrainian"};

struct Shown {
    const char* name;
    std::function<void(host::Scene&, host::Entity& canvas)> build;
};

class MenuWindowsTextFitTest : public testing_support::GameFixture {
protected:
    MenuWindowsTextFitTest() {
        backend = host::SdlRenderBackend::Offscreen({1920, 1080});
        draw = std::make_unique<host::DrawPass>(*backend);
        engine.Provide<host::RenderBackend>(backend.get());
        engine.Provide<host::VisualRandom>(&visualRandom);
        engine.AddSystem(draw.get());
    }
    ~MenuWindowsTextFitTest() override {
        if (engine.scene()) engine.scene()->Unload();
        engine.RemoveSystem(draw.get());
        engine.Provide<host::RenderBackend>(nullptr);
        host::Device::SetLanguageOverride("");
        Localisation::Unload();
    }

    /// The longest values the windows show in play: five-digit balances and prices, a top
    /// level, a negative balance beside them.
    void LongestProfile() {
        prefs.SetInt("Coins", 99999);
        prefs.SetInt("TotalCoins", -99999);
        prefs.SetInt("Kills", 999999);
        prefs.SetFloat("Difficulty", 0.8899999f);
        Upgrade(Upgrade::Type::Armor).NewData(9, 10, 50, 5);
        Upgrade(Upgrade::Type::MainGun).NewData(5, 5, 150, 3);
        Upgrade(Upgrade::Type::Defenders).NewData(3, 4, 250, 3);
        Upgrade(Upgrade::Type::Drones).NewData(4, 5, 500, 2);
    }

    /// The texts drawn outside their rectangles, as "language window element: why".
    void Check(const std::string& language, const Shown& shown, std::vector<std::string>& faults) {
        host::Entity* canvas = engine.scene()->Roots().front();
        for (host::Entity* e : canvas->SelfAndDescendants()) {
            const auto* text = e->Get<host::Text>();
            if (!text || !e->activeInHierarchy() || text->text.empty()) continue;
            const std::string where = language + " " + shown.name + " " + e->name + " \"" + text->text + "\"";
            if (text->text == Localisation::UnknownString) faults.push_back(where + ": key missing");
            const host::RectTransform::Layout layout = host::RectTransform::LayoutOf(*e);
            const float pixelSize = text->fontSize * layout.unit.y;
            const int pixels = static_cast<int>(std::lround(pixelSize));
            const float scale = pixelSize / static_cast<float>(pixels);
            const int wrap = static_cast<int>(std::ceil(layout.rect.width() / scale));
            const auto block = backend->texts().Get(text->text, text->font, pixels, wrap, host::TextTextures::Align::Left);
            const float w = static_cast<float>(block.width) * scale, h = static_cast<float>(block.height) * scale;
            if (w > layout.rect.width() + 0.5f || h > layout.rect.height() + 0.5f)
                faults.push_back(where + ": " + std::to_string(static_cast<int>(w)) + "x" +
                                 std::to_string(static_cast<int>(h)) + " in " +
                                 std::to_string(static_cast<int>(layout.rect.width())) + "x" +
                                 std::to_string(static_cast<int>(layout.rect.height())));
        }
    }

    std::unique_ptr<host::SdlRenderBackend> backend;
    std::unique_ptr<host::DrawPass> draw;
    host::VisualRandom visualRandom{5};
};

/// Opens the named overlay of the window (its question dialog).
void Open(host::Entity& canvas, const char* dialog) {
    for (host::Entity* e : canvas.SelfAndDescendants())
        if (e->name == dialog) e->SetActive(true);
}

TEST_F(MenuWindowsTextFitTest, EveryTextFitsItsRectangleInEveryLanguage) {
    ASSERT_NE(backend, nullptr);
    const Shown windows[] = {
        {"settings", [](host::Scene& s, host::Entity& c) { BuildSettingsWindow(s, c, c); }},
        {"profile", [](host::Scene& s, host::Entity& c) { BuildProfileWindow(s, c, c); }},
        {"upgrades", [](host::Scene& s, host::Entity& c) { BuildUpgradeWindow(s, c); }},
        {"exit", [](host::Scene& s, host::Entity& c) {
             BuildSettingsWindow(s, c, c);
             Open(c, "Dialog_Exit");
         }},
        {"reset", [](host::Scene& s, host::Entity& c) {
             BuildProfileWindow(s, c, c);
             Open(c, "Dialog_Reset");
         }},
    };
    const char* pngs = std::getenv("STARWAKE_WINDOW_PNGS");
    std::vector<std::string> faults;
    int checked = 0;
    for (const char* language : kLanguages) {
        host::Device::SetLanguageOverride(language);
        Localisation::Unload();
        for (const Shown& w : windows) {
            prefs.DeleteAll();
            LongestProfile();
            const std::string name = std::string(language) + "-" + w.name;
            engine.RegisterScene(name, [&w](host::Scene& s) { w.build(s, content::ui::ScreenCanvas(s, "Canvas", 0)); });
            engine.LoadScene(name);
            Frames(2);  // localised before the first frame, drawn in the second
            Check(language, w, faults);
            ++checked;
            if (pngs) {
                host::PixelImage image;
                if (backend->ReadPixels(image)) host::PngFile::Save(image, std::filesystem::path(pngs) / (name + ".png"));
            }
        }
    }
    EXPECT_EQ(checked, 45);
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

}  // namespace
