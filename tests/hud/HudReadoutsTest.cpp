// The HUD's readouts: the seven-digit score, the health icons (also when a hit takes more than
// one point), the notices in the player's language and the scramble reveal.
#include "content/LevelHud.hpp"
#include "core/EventManager.hpp"
#include "hud/NotificationUI.hpp"
#include "hud/PlayerHPUpdate.hpp"
#include "hud/ScoreTracker.hpp"
#include "hud/TextStyle.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "support/CountingAllocator.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HudReadoutsTest : public testing_support::InterfaceFixture {
protected:
    HudReadoutsTest() {
        RegisterLevelHud(engine);
        canvas = &scene().CreateEntity("Canvas");
        canvas->Add<host::Canvas>();
    }
    host::Text& TextEntity(const std::string& name, const std::string& text) {
        host::Entity& e = scene().CreateEntity(name, canvas);
        auto& t = e.Add<host::Text>();
        t.text = text;
        return t;
    }
    std::size_t Icons(const PlayerHPUpdate& bar) {
        std::size_t alive = 0;
        for (const host::EntityRef& ref : bar.lifeNodes()) alive += static_cast<bool>(ref);
        EXPECT_EQ(alive, bar.lifeNodes().size());
        return alive;
    }
    host::Entity* canvas = nullptr;
};

TEST_F(HudReadoutsTest, TheScoreSumsItsEventsWithAtLeastSevenDigits) {
    host::Text& text = TextEntity("Score", "0000000");
    text.entity().Add<ScoreTracker>();
    Frames(1);
    struct Step {
        int points;
        const char* shown;
    };
    for (const Step& s : {Step{10, "0000010"}, Step{20, "0000030"}, Step{5, "0000035"}, Step{12345643, "12345678"}}) {
        engine.Service<EventManager>().UpdateScore(s.points);
        EXPECT_EQ(text.text, s.shown) << "after +" << s.points;
    }
    engine.Service<EventManager>().UpdateScore(2147483647);
    EXPECT_EQ(text.text, "2147483647") << "the total stops at the largest score instead of wrapping";
}

TEST_F(HudReadoutsTest, HealthShowsOneIconPerWholePointLeftWhateverEachHitTakes) {
    host::Entity& panel = scene().CreateEntity("Health", canvas);
    auto& bar = panel.Add<PlayerHPUpdate>();
    bar.UI_Life = std::string(content::kHealthIcon);
    bar.iconSpacing = 68;
    Frames(1);
    struct Step {
        float health;
        std::size_t icons;
    };
    // A first 0 builds nothing; the next event builds the row. 5 to 3 in one hit leaves three.
    for (const Step& s : {Step{0, 0}, Step{5, 5}, Step{3, 3}, Step{2.5f, 2}, Step{1, 1}, Step{-2, 0}}) {
        engine.Service<EventManager>().UpdateHealthBar(s.health);
        Frames(1);  // destroyed icons go at the end of the frame
        EXPECT_EQ(Icons(bar), s.icons) << "at health " << s.health;
        EXPECT_EQ(panel.children().size(), s.icons) << "at health " << s.health;
    }
    EXPECT_EQ(bar.currentHealth(), 5);
    engine.Service<EventManager>().UpdateHealthBar(3);
    Frames(1);
    ASSERT_EQ(Icons(bar), 3u);
    EXPECT_EQ(bar.lifeNodes()[2].Get()->localPosition.x, 136) << "icons in a row, left to right";
}

TEST_F(HudReadoutsTest, NoticesShowInThePlayersLanguageAndPlayTheBanner) {
    struct Case {
        const char* language;
        const char* raised;
        const char* shown;
    };
    const Case cases[] = {
        {"English", "Waves left:3", "Waves left: 3"}, {"English", "Final wave!", "Final wave!"},
        {"English", "Plasma_Spiral", "Plasma spiral"}, {"Russian", "Waves left:12", "Осталось волн: 12"},
        {"Russian", "Final wave!", "Последняя волна!"}, {"Russian", "Overdrive", "Форсаж"},
        {"German", "Fireblast", "Feuerstoß"}, {"Russian", "Something else", "Something else"},
    };
    for (const Case& c : cases) {
        host::Device::SetLanguageOverride(c.language);
        Localisation::Unload();
        EXPECT_EQ(NotificationUI::Localised(c.raised), c.shown) << c.language << ": " << c.raised;
    }

    // On the level's banner: the text, the "Show" state, and the notice revealed by its effect.
    host::Device::SetLanguageOverride("English");
    Localisation::Unload();
    BuildLevelHud(scene(), *canvas);
    Frames(1);
    host::Entity* banner = Find("Panel_Notification");
    ASSERT_NE(banner, nullptr);
    engine.Service<EventManager>().UpdateNotification("Final wave!");
    Frames(2);
    EXPECT_TRUE(banner->Get<host::Animator>()->IsInState("Show"));
    RunFor(1);
    EXPECT_EQ(Find("Text_Notification")->Get<host::Text>()->text, "Final wave!");
}

TEST_F(HudReadoutsTest, TheRevealScramblesThenSettlesAndACutRevealKeepsTheRealText) {
    const std::string line(40, 'A');
    host::Text& text = TextEntity("Styled", line);
    text.entity().SetActive(false);
    text.entity().Add<TextStyle>();
    text.entity().SetActive(true);
    Frames(1);
    EXPECT_LT(text.text.size(), line.size()) << "typing on";
    RunFor(0.02 * (40 + 29) - 0.01, 0.005);  // the last decode step: positions 29 on still scrambled
    ASSERT_EQ(text.text.size(), line.size());
    EXPECT_EQ(text.text.substr(0, 29), line.substr(0, 29));
    EXPECT_NE(text.text.substr(29), line.substr(29));
    RunFor(0.05);
    EXPECT_EQ(text.text, line);

    text.entity().SetActive(false);
    text.entity().SetActive(true);
    RunFor(0.3);
    EXPECT_NE(text.text, line);
    text.entity().SetActive(false);
    EXPECT_EQ(text.text, line) << "a reveal cut short puts the real text back";
    text.entity().SetActive(true);
    RunFor(2);
    EXPECT_EQ(text.text, line) << "and the next reveal settles on it";

    // A reveal writes into the widget's text and keeps its buffers: the next allocates nothing
    // (the back end, which would keep a copy of every text drawn, keeps none, as in play).
    text.entity().SetActive(false);
    backend.recording = false;
    const std::size_t before = testing_support::AllocationCount();
    text.entity().SetActive(true);
    RunFor(2);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_EQ(text.text, line);
}

}  // namespace
