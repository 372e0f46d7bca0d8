// The boss's health bar: hidden until a boss enters, then its name in the player's language over
// the share of its difficulty-scaled hit points; drops show at once with a trail that follows;
// the bar runs down and goes when the boss dies, and comes back for the next boss.
#include "bosses/Boss.hpp"
#include "content/BossBar.hpp"
#include "core/PrefsManager.hpp"
#include "hud/BossHealthBar.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "combat/Health.hpp"
#include "support/InterfaceFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class BossHealthBarTest : public testing_support::InterfaceFixture {
protected:
    BossHealthBarTest() {
        host::Entity& canvas = scene().CreateEntity("Canvas");
        canvas.Add<host::Canvas>();
        BuildBossBar(scene(), canvas);
        bar = Find("Boss_Bar")->Get<BossHealthBar>();
        panel = Find("Panel_BossBar");
    }
    /// A boss of 100 base hit points that enters in the next frame.
    host::Entity& MakeBoss(const char* nameKey = "Boss_Gate") {
        scene().BeginBuilding();  // as a template: the Health takes its base on creation
        host::Entity& e = scene().CreateEntity("Boss");
        e.tag = "Enemy";
        e.Add<Health>().health = 100;
        e.Add<Boss>().nameKey = nameKey;
        scene().FinishBuilding();
        return e;
    }
    float Fill() const { return Find("Fill")->Get<host::Image>()->fillAmount; }
    float Trail() const { return Find("Trail")->Get<host::Image>()->fillAmount; }
    std::string Name() const { return Find("Text_BossName")->Get<host::Text>()->text; }
    host::Entity* Find(std::string_view name) const {
        return const_cast<BossHealthBarTest*>(this)->InterfaceFixture::Find(name);
    }

    BossHealthBar* bar = nullptr;
    host::Entity* panel = nullptr;
};

TEST_F(BossHealthBarTest, ABossEnteringShowsItsNameAndTheFillRisesToItsHealth) {
    Frames(2);
    EXPECT_FALSE(panel->activeInHierarchy()) << "no boss, no bar";
    host::Entity& boss = MakeBoss();
    Frames(1);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(bar->boss(), &boss);
    EXPECT_EQ(Name(), "Gate");
    EXPECT_LT(Fill(), 0.1f) << "the bar fills as the boss comes in";
    RunFor(bar->fillTime);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FLOAT_EQ(Trail(), 1);
}

TEST_F(BossHealthBarTest, EachPartThatCanBeHurtHasASmallBarThatFallsEmptiesAndRefills) {
    scene().BeginBuilding();
    host::Entity& boss = scene().CreateEntity("Boss");
    boss.tag = "Enemy";
    boss.Add<Health>().health = 100;
    Boss& shared = boss.Add<Boss>();
    shared.nameKey = "Boss_Gate";
    Health* reactors[2] = {};
    for (int i = 0; i < 2; ++i) {
        host::Entity& part = scene().CreateEntity("Reactor", &boss);
        part.tag = "Enemy";
        reactors[i] = &part.Add<Health>();
        reactors[i]->health = 10;
        shared.parts.push_back(&part);
    }
    scene().FinishBuilding();
    Frames(2);
    ASSERT_EQ(bar->partsShown(), 2);
    EXPECT_TRUE(Find("Part_1")->activeInHierarchy());
    EXPECT_TRUE(Find("Part_2")->activeInHierarchy());
    EXPECT_FALSE(Find("Part_3")->activeInHierarchy()) << "only as many bars as parts";
    EXPECT_FLOAT_EQ(bar->partFraction(0), 1);

    const float most = reactors[0]->health;  // scaled by the difficulty
    reactors[0]->health = most / 4;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->partFraction(0), 0.25f);
    EXPECT_FLOAT_EQ(Find("Part_1")->FindChild("Fill")->Get<host::Image>()->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(bar->partFraction(1), 1);
    EXPECT_FLOAT_EQ(bar->healthFraction(), 1) << "the boss's own bar is its own health";

    reactors[1]->entity().SetActive(false);  // destroyed
    Frames(1);
    EXPECT_FLOAT_EQ(bar->partFraction(1), 0);
    reactors[1]->health = most;  // back at full strength
    reactors[1]->entity().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->partFraction(1), 1);

    host::Entity& plain = MakeBoss("Boss_Skull");  // a boss without parts replaces it
    Frames(1);
    EXPECT_EQ(bar->boss(), &plain);
    EXPECT_EQ(bar->partsShown(), 0);
    EXPECT_FALSE(Find("Part_1")->activeInHierarchy());
}

TEST_F(BossHealthBarTest, TheNameComesFromThePlayersStringTable) {
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
    };
    for (const Case& c : {Case{"Russian", "Boss_Gate", "Врата"}, Case{"Ukrainian", "Boss_Spinner", "Дзиґа"},
                          Case{"Polish", "Boss_Shamash", "Szamasz"}, Case{"German", "Boss_Skull", "Schädel"}}) {
        host::Device::SetLanguageOverride(c.language);
        Localisation::Unload();
        host::Entity& boss = MakeBoss(c.key);
        Frames(1);
        EXPECT_EQ(Name(), c.shown) << c.language;
        scene().Destroy(boss);
    }
}

TEST_F(BossHealthBarTest, TheShareIsOfTheDifficultyScaledMaximumAndADropLeavesATrailThatCatchesUp) {
    engine.Service<PrefsManager>().SetDifficulty(0.1f);  // 100 base points make a maximum of 200
    host::Entity& boss = MakeBoss();
    Frames(1);
    RunFor(bar->fillTime);
    boss.Get<Health>()->TakeDamage(100);
    Frames(1);
    EXPECT_FLOAT_EQ(bar->healthFraction(), 0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0.5f) << "the fill follows the hit at once";
    EXPECT_FLOAT_EQ(Trail(), 1) << "the trail shows what the hit took";
    RunFor(bar->trailDelay + 0.1f);
    EXPECT_LT(Trail(), 1);
    EXPECT_GT(Trail(), 0.5f);
    // Steady fire does not hold the trail up: it keeps within a hit of the fill.
    for (int i = 0; i < 60; ++i) {
        boss.Get<Health>()->TakeDamage(0.5f);
        Frames(1);
    }
    EXPECT_NEAR(Trail(), Fill(), 0.006f);
    EXPECT_FLOAT_EQ(bar->healthFraction(), 0.35f);

    boss.Get<Health>()->TakeDamage(30);  // 40 of 200 left: low
    Frames(1);
    EXPECT_EQ(Find("Fill")->Get<host::Image>()->color, bar->lowTint);
}

TEST_F(BossHealthBarTest, TheBarRunsDownAndGoesWhenTheBossDiesAndComesBackForTheNext) {
    host::Entity& first = MakeBoss();
    Frames(1);
    RunFor(bar->fillTime);
    first.Get<Health>()->TakeDamage(1000);
    EXPECT_FALSE(first.activeInHierarchy());
    Frames(1);
    EXPECT_EQ(bar->healthFraction(), 0);
    EXPECT_EQ(Fill(), 0);
    EXPECT_TRUE(panel->activeInHierarchy()) << "the trail runs down first";
    RunFor(bar->trailDelay + 1 / bar->trailSpeed + bar->hideDelay + 0.1f);
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FALSE(bar->showing());

    host::Entity& second = MakeBoss("Boss_Marduk");
    Frames(1);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(bar->boss(), &second);
    EXPECT_EQ(Name(), "Marduk");
    scene().Destroy(second);  // gone without a death: the bar goes too
    RunFor(bar->trailDelay + 1 / bar->trailSpeed + bar->hideDelay + 0.1f);
    EXPECT_FALSE(panel->activeInHierarchy());
}

}  // namespace
