// The HUD at the narrowest and the widest play areas the game draws (4:3 and 21:9; other window
// shapes get bars) with a full row of health icons and the boss's bar: no two of its pictures or texts overlap and
// each lies inside the screen. The outro's full score table clears the panel's buttons.
#include "content/LevelHud.hpp"
#include "content/LevelScene.hpp"
#include "core/EventManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LevelHudLayoutTest : public testing_support::InterfaceFixture {
protected:
    LevelHudLayoutTest() {
        RegisterLevelHud(engine);
        engine.RegisterScene("Interface", [](host::Scene& s) { BuildLevelInterface(s); });
    }
    ~LevelHudLayoutTest() override {
        if (engine.scene()) engine.scene()->Unload();
    }

    struct Drawn {
        const host::Entity* entity;
        host::Rect rect;
    };
    /// The active pictures and texts of the HUD and the pause button, with their screen rectangles.
    std::vector<Drawn> Shown() {
        std::vector<Drawn> out;
        for (const char* part : {"Panel_HUD", "Button_Pause"})
            for (host::Entity* e : Find(part)->SelfAndDescendants()) {
                if (!e->activeInHierarchy() || !e->Get<host::RectTransform>()) continue;
                const auto* text = e->Get<host::Text>();
                if (!e->Get<host::Image>() && !(text && !text->text.empty())) continue;
                out.push_back({e, host::RectTransform::LayoutOf(*e).rect});
            }
        return out;
    }
};

bool Within(const host::Entity& e, const host::Entity& root) {
    for (const host::Entity* p = &e; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

/// The nearest ancestor of `e` that is itself shown (a picture drawn under it), or null.
template <class List>
const host::Entity* ShownAbove(const host::Entity& e, const List& shown) {
    for (const host::Entity* p = e.parent(); p; p = p->parent())
        for (const auto& d : shown)
            if (d.entity == p) return p;
    return nullptr;
}

std::string PathOf(const host::Entity& e) {
    return e.parent() ? PathOf(*e.parent()) + "/" + e.name : e.name;
}

TEST_F(LevelHudLayoutTest, NothingOverlapsOrLeavesTheScreenFromFourThirdsToTwentyOneNinths) {
    for (host::ScreenSize screen : {host::ScreenSize{1440, 1080}, host::ScreenSize{960, 720}, host::ScreenSize{2520, 1080},
                                    host::ScreenSize{1680, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        backend.SetScreenSize(screen);
        engine.LoadScene("Interface");
        Frames(2);
        engine.Service<EventManager>().UpdateHealthBar(10);  // the most hit points the armour gives
        Find("Panel_BossBar")->SetActive(true);  // as while a boss fights
        Find("Text_BossName")->Get<host::Text>()->text = "Marduk";
        Frames(2);
        const std::vector<Drawn> shown = Shown();
        int icons = 0;
        for (const Drawn& d : shown) icons += d.entity->name == content::kHealthIcon;
        EXPECT_EQ(icons, 10);
        const host::Rect whole = host::Rect::FromMinMax({0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)});
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const host::Rect& a = shown[i].rect;
            EXPECT_TRUE(whole.Contains(a.min) && whole.Contains(a.max)) << PathOf(*shown[i].entity) << " leaves the screen";
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // A text on its own plate, a gauge's layers over its frame: parts of one picture.
                if (Within(*shown[i].entity, *shown[j].entity) || Within(*shown[j].entity, *shown[i].entity)) continue;
                if (const host::Entity* plate = ShownAbove(*shown[i].entity, shown); plate && plate == ShownAbove(*shown[j].entity, shown))
                    continue;
                const host::Rect& b = shown[j].rect;
                const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
                EXPECT_FALSE(overlap) << PathOf(*shown[i].entity) << " overlaps " << PathOf(*shown[j].entity);
            }
        }
    }
}

// The outro's score table, full, stands clear of every button of the panel (the replay buttons
// sit under it), and its cells of one row stand side by side.
TEST_F(LevelHudLayoutTest, TheOutrosFullScoreTableClearsThePanelsButtons) {
    engine.LoadScene("Interface");
    Frames(2);
    Find("Panel_Statistics")->SetActive(true);
    Frames(1);
    auto overlap = [](const host::Rect& a, const host::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const host::Rect table = host::RectTransform::LayoutOf(*Find("Score_Table")).rect;
    const host::Rect lastRow = host::RectTransform::LayoutOf(*Find("Row_10")).rect;
    EXPECT_LE(lastRow.min.y, table.max.y);
    EXPECT_GE(lastRow.min.y, table.min.y - 0.5f) << "the tenth row inside the table";
    for (const char* button : {"Button_Watch", "Button_Recap", "Button_Continue", "Button_MainMenu"}) {
        host::Entity* e = Find(button);
        ASSERT_NE(e, nullptr) << button;
        EXPECT_FALSE(overlap(table, host::RectTransform::LayoutOf(*e).rect)) << button;
    }
    const host::Entity& row = *Find("Row_10");
    for (std::size_t i = 0; i + 1 < row.children().size(); ++i)
        EXPECT_FALSE(overlap(host::RectTransform::LayoutOf(*row.children()[i]).rect,
                             host::RectTransform::LayoutOf(*row.children()[i + 1]).rect))
            << row.children()[i]->name;
}

}  // namespace
