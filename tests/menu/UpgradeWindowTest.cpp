/*
 * Drives the upgrade window through its buttons and checks its cards against the stored
 * preferences. Each test seeds four upgrade records and a coin balance before it shows the window,
 * so the cards draw from what was seeded. A purchase is then followed through the balance, the
 * record string and what the cards show.
 */
#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "menu/UpgradeWindow.hpp"
#include "core/Upgrade.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "support/MenuWindowsFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <utility>

namespace {

class UpgradeWindowTest : public testing_support::MenuWindowsFixture {
protected:
    /// The four fresh records (as FirstStart seeds them) and a coin balance.
    void Seed(int coins) {
        // The numbers are level, top level and two price factors. The next level costs factor
        // times factor times (level + 1), so Armor at level 3 costs 50 * 5 * 4 = 1000.
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Armor).NewData(3, 10, 50, 5);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::MainGun).NewData(1, 5, 150, 3);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Defenders).NewData(0, 4, 250, 3);
        Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Drones).NewData(0, 5, 500, 2);
        prefs.SetInt("Coins", coins);
    }
    std::string Level(const std::string& card) { return TextOf("Upgrade_" + card + "/Text_Level").text; }
    std::string Price(const std::string& card) { return TextOf("Upgrade_" + card + "/Text_Price").text; }
    bool CanBuy(const std::string& card) { return Part("Upgrade_" + card + "/Button_Buy").Get<host::Button>()->interactable; }
    bool CoinShown(const std::string& card) { return Part("Upgrade_" + card + "/Icon_Coin").activeSelf(); }
};

TEST_F(UpgradeWindowTest, AFreshProfileShowsLevelsAndPricesAndOnlyWhatTheCoinsBuy) {
    Seed(800);
    Show(Window::Upgrades);
    struct Row {
        const char* card;
        const char* level;
        const char* price;
        bool canBuy;
    };
    // With 800 coins only Defenders is within reach, at 250 * 3 * 1 = 750; MainGun, at 150 * 3 * 2
    // = 900, is the nearest miss.
    const Row rows[] = {
        {"Armor", "Level:3", "1000", false},
        {"MainGun", "Level:1", "900", false},
        {"Defenders", "Level:0", "750", true},
        {"Drones", "Level:0", "1000", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.card);
        EXPECT_EQ(Level(r.card), r.level);
        EXPECT_EQ(Price(r.card), r.price);
        EXPECT_EQ(CanBuy(r.card), r.canBuy);
        EXPECT_TRUE(CoinShown(r.card));
    }
    EXPECT_EQ(TextOf("Text_Coins").text, "800");
    EXPECT_EQ(TextOf("Upgrade_MainGun/Text_Name").text, "Main gun");
}

TEST_F(UpgradeWindowTest, APurchaseSpendsWritesTheRecordAndRefreshesEveryPanelAndTheBalance) {
    Seed(1800);
    Show(Window::Upgrades);
    ASSERT_TRUE(CanBuy("Armor"));
    ASSERT_TRUE(CanBuy("Defenders"));
    TapPart("Upgrade_Defenders/Button_Buy");
    // 1800 - 750 leaves 1050, still enough for Armor at 1000, which is bought next and leaves 50.
    EXPECT_EQ(prefs.GetInt("Coins", -1), 1050);
    EXPECT_EQ(prefs.GetString("Defenders"), "<1><4><250><3>");
    EXPECT_EQ(Level("Defenders"), "Level:1");
    EXPECT_EQ(Price("Defenders"), "1500");
    EXPECT_EQ(TextOf("Text_Coins").text, "1050");
    // The other panels follow the new balance: Armor (1000) still, Drones (1000) too, MainGun (900).
    EXPECT_TRUE(CanBuy("Armor"));
    TapPart("Upgrade_Armor/Button_Buy");
    EXPECT_EQ(prefs.GetInt("Coins", -1), 50);
    EXPECT_EQ(prefs.GetString("Armor"), "<4><10><50><5>");
    // Armor's next level now costs 50 * 5 * 5 = 1250, and even the cheapest card, MainGun at 900,
    // is beyond 50 coins.
    for (const char* card : {"Armor", "MainGun", "Defenders", "Drones"}) EXPECT_FALSE(CanBuy(card)) << card;
    EXPECT_EQ(TextOf("Text_Coins").text, "50");
}

// A purchase answers at once: the purchase sound, and a flash over the card that fades out and
// goes; each card says what its next level gives until it is at the top.
TEST_F(UpgradeWindowTest, APurchasePlaysItsSoundFlashesTheCardAndEachCardSaysWhatALevelGives) {
    Seed(5000);
    // Replaces the seeded record with level 5 of 5 before the window is shown, so one card is
    // drawn at the top level.
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Drones).NewData(5, 5, 500, 2);
    Show(Window::Upgrades);
    const std::pair<const char*, const char*> effects[] = {
        {"Armor", "+1 hit point"}, {"MainGun", "+1 gun"}, {"Defenders", "+1 defender"}};
    for (const auto& [card, effect] : effects) {
        EXPECT_EQ(TextOf(std::string("Upgrade_") + card + "/Text_Effect").text, effect) << card;
        EXPECT_TRUE(Part(std::string("Upgrade_") + card + "/Text_Effect").activeSelf()) << card;
    }
    EXPECT_FALSE(Part("Upgrade_Drones/Text_Effect").activeSelf()) << "nothing more to give at the top level";
    EXPECT_FALSE(Part("Upgrade_Armor/Flash").activeSelf());

    // Drops the sounds recorded so far, so that the count below covers this tap alone.
    audio.ClearPlayed();
    TapPart("Upgrade_Armor/Button_Buy");
    int purchases = 0;
    for (const auto& played : audio.played()) purchases += played.request.clip == "sfx_purchase" ? 1 : 0;
    EXPECT_EQ(purchases, 1);
    host::Entity& flash = Part("Upgrade_Armor/Flash");
    EXPECT_TRUE(flash.activeSelf());
    EXPECT_FALSE(Part("Upgrade_MainGun/Flash").activeSelf()) << "only the card bought flashes";
    Frames(2);
    // The alpha is compared with its own earlier value, so the test fixes no exact fade curve,
    // just that the flash is dimmer 0.2 s later and gone after 0.5 s more.
    const float early = flash.Get<host::Image>()->color.a;
    EXPECT_GT(early, 0);
    RunFor(0.2);
    EXPECT_LT(flash.Get<host::Image>()->color.a, early) << "the flash fades";
    RunFor(0.5);
    EXPECT_FALSE(flash.activeSelf()) << "and goes";
}

TEST_F(UpgradeWindowTest, BuyingTheLastLevelShowsMaxWithoutPriceAndAClickThatNoLongerPaysSpendsNothing) {
    Seed(100000);
    // One level below the top of 4, so a single purchase reaches it, at 250 * 3 * 4 = 3000.
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Defenders).NewData(3, 4, 250, 3);
    Show(Window::Upgrades);
    TapPart("Upgrade_Defenders/Button_Buy");
    EXPECT_EQ(Level("Defenders"), "Level:MAX");
    EXPECT_EQ(Price("Defenders"), "");
    EXPECT_FALSE(CanBuy("Defenders"));
    EXPECT_FALSE(CoinShown("Defenders"));
    EXPECT_EQ(prefs.GetInt("Coins", -1), 100000 - 3000);

    // At the top level nothing more is bought, even by a click that reaches the panel.
    auto& panel = *Part("Upgrade_Defenders").Get<UpgradeWindow>();
    // Called directly because the button no longer takes taps; the method must check the level
    // itself, or the record would go past 4.
    panel.UpgradeSelectedType();
    EXPECT_EQ(prefs.GetString("Defenders"), "<4><4><250><3>");
    // Coins that no longer suffice (spent elsewhere since the panel was drawn): nothing is spent.
    auto& drones = *Part("Upgrade_Drones").Get<UpgradeWindow>();
    ASSERT_TRUE(CanBuy("Drones"));
    // Written without telling the panels, one coin short of the 1000 that Drones costs. The button
    // was enabled for the old balance, so the purchase must read the coins again.
    prefs.SetInt("Coins", 999);
    drones.UpgradeSelectedType();
    EXPECT_EQ(prefs.GetInt("Coins", -1), 999);
    EXPECT_EQ(prefs.GetString("Drones"), "<0><5><500><2>");
}

TEST_F(UpgradeWindowTest, InactivePanelsCatchUpWhenTheyAreShownAgain) {
    Seed(0);
    Show(Window::Upgrades);
    EXPECT_FALSE(CanBuy("Armor"));
    window->SetActive(false);
    prefs.SetInt("Coins", 5000);
    engine.Service<GUIEvents>().ForceUpdateUI();  // not heard while hidden
    // No event is sent after this, so becoming active is what has to redraw the cards; otherwise
    // Armor would keep its disabled button.
    window->SetActive(true);
    Frames(1);
    EXPECT_TRUE(CanBuy("Armor"));
    EXPECT_EQ(TextOf("Text_Coins").text, "5000");
}

TEST_F(UpgradeWindowTest, TheLevelWordComesFromTheStringTable) {
    host::Device::SetLanguageOverride("German");
    Localisation::Unload();
    Seed(0);
    Upgrade(engine.Service<PrefsManager>(), Upgrade::Type::Armor).NewData(10, 10, 50, 5);
    Show(Window::Upgrades);
    // Just the word before the colon is translated; MAX stays as it is and replaces the number at
    // level 10 of 10.
    EXPECT_EQ(Level("MainGun"), "Stufe:1");
    EXPECT_EQ(Level("Armor"), "Stufe:MAX");
}

}  // namespace
