/*
 * Exercises the stored profile through the engine's services: the defaults that reads write back,
 * the limits on values, the achievements reported on kill counts, and the running total of coins.
 * A listener subscribed to the event manager records what the switch setters announce and what the
 * store holds at that moment. The last test follows the difficulty from the profile into a
 * component and on to the pattern system's rank. Where a test needs a particular stored state, it
 * writes to `prefs` directly and then reads through the profile.
 */
#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "support/GameFixture.hpp"

#include <gmock/gmock.h>

#include <vector>

namespace {

class PrefsManagerTest : public testing_support::GameFixture {};

TEST_F(PrefsManagerTest, AFreshProfileReadsItsDefaultsAndKeepsThem) {
    EXPECT_FLOAT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.01f);
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 0);
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 0);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 0);
    EXPECT_FALSE(engine.Service<PrefsManager>().ControlsSelected());
    EXPECT_EQ(engine.Service<PrefsManager>().Control(), ControlType::Absolute);
    EXPECT_TRUE(engine.Service<PrefsManager>().Vibration());
    EXPECT_TRUE(engine.Service<PrefsManager>().OST());
    EXPECT_TRUE(engine.Service<PrefsManager>().SFX());
    // No setter has run, so the reads above are what created these keys.
    for (const char* key : {"Difficulty", "Kills", "Coins", "TotalCoins", "ControlsSelected", "ControlType", "Vibration", "OST", "SFX"})
        EXPECT_TRUE(prefs.HasKey(key)) << key;
    EXPECT_FLOAT_EQ(prefs.GetFloat("Difficulty", 0), 0.01f);
    EXPECT_EQ(prefs.GetInt("Vibration", 0), 1);
}

TEST_F(PrefsManagerTest, DifficultyIsCappedAtOneWithNoLowerBound) {
    engine.Service<PrefsManager>().SetDifficulty(1.2f);
    EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), 1.0f);
    engine.Service<PrefsManager>().SetDifficulty(-0.05f);
    EXPECT_EQ(engine.Service<PrefsManager>().Difficulty(), -0.05f);
}

TEST_F(PrefsManagerTest, NegativeKillsReadAsZeroAndAreRewritten) {
    prefs.SetInt("Kills", -3);
    EXPECT_EQ(engine.Service<PrefsManager>().Kills(), 0);
    // Still -3 if the read had only corrected its result, and 7 if it had dropped the key.
    EXPECT_EQ(prefs.GetInt("Kills", 7), 0);
}

TEST_F(PrefsManagerTest, KillThresholdsReportOnExactValuesOnly) {
    struct Case {
        int value;
        int reportsOf1000, reportsOf5000, reportsOf100000;
    };
    // The counts add up over the cases, as one profile runs through all of them: 1000 raises the
    // first count to 1, and 1001 leaves it there because it is past the threshold, not on it.
    const Case cases[] = {{999, 0, 0, 0}, {1000, 1, 0, 0}, {1001, 1, 0, 0}, {5000, 1, 1, 0}, {100000, 1, 1, 1}, {100001, 1, 1, 1}};
    for (const Case& c : cases) {
        engine.Service<PrefsManager>().SetKills(c.value);
        EXPECT_EQ(engine.Service<PrefsManager>().Kills(), c.value);
        EXPECT_EQ(Reported(Achievement::ACH_KILLS_1000), c.reportsOf1000) << c.value;
        EXPECT_EQ(Reported(Achievement::ACH_KILLS_5000), c.reportsOf5000) << c.value;
        EXPECT_EQ(Reported(Achievement::ACH_KILLS_100000), c.reportsOf100000) << c.value;
    }
    EXPECT_EQ(services.Reports().size(), 3u);
    EXPECT_EQ(services.Reports()[0].progress, 100.0);
}

TEST_F(PrefsManagerTest, TotalCoinsCountsTheCoinsEarnedAndSpendingLeavesItAlone) {
    engine.Service<PrefsManager>().SetCoins(100);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 100);
    // A drop is spending and adds nothing to the total; the rise from 70 to 71 below adds 1,
    // giving 101 rather than 71.
    engine.Service<PrefsManager>().SetCoins(70);  // spending 30
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), 70);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 100);
    engine.Service<PrefsManager>().SetCoins(71);  // a coin picked up
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 101);
    engine.Service<PrefsManager>().SetCoins(71 - 1000);  // the coins window may go below zero
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), -929);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 101);

    // A stored total is kept as it is, lowered by earlier spending or not, and grows from there.
    prefs.DeleteAll();
    prefs.SetInt("TotalCoins", 254);
    prefs.SetInt("Coins", 254);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 254);
    // A rise of 6 over the stored 254 coins takes the total from 254 to 260.
    engine.Service<PrefsManager>().SetCoins(260);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), 260);
}

// Reads the store inside the callbacks, because the order of writing and announcing cannot be told
// once a setter has returned.
struct Listener {
    host::Engine& engine;
    std::vector<ControlType> controls;
    std::vector<int> storedAtRaise;
    std::vector<bool> ost, sfx;
    void OnControls(ControlType t) {
        controls.push_back(t);
        storedAtRaise.push_back(engine.Service<PrefsManager>().Store()->GetInt("ControlType", -1));
    }
    void OnOST(bool v) {
        ost.push_back(v);
        EXPECT_EQ(engine.Service<PrefsManager>().Store()->GetInt("OST", -1), v ? 1 : 0);  // stored first
    }
    void OnSFX(bool v) { sfx.push_back(v); }
};

TEST_F(PrefsManagerTest, SwitchSettersAnnounceEveryTimeInTheirOrder) {
    Listener l{engine};
    engine.Service<EventManager>().OnControlsChange.Subscribe<&Listener::OnControls>(&l);
    engine.Service<EventManager>().OnOSTstateChange.Subscribe<&Listener::OnOST>(&l);
    engine.Service<EventManager>().OnSFXstateChange.Subscribe<&Listener::OnSFX>(&l);
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    engine.Service<PrefsManager>().SetOST(false);
    engine.Service<PrefsManager>().SetOST(false);
    engine.Service<PrefsManager>().SetSFX(true);
    // The events were given a pointer to the local `l`, so it is unsubscribed before the test ends
    // and `l` goes away.
    engine.Service<EventManager>().OnControlsChange.Unsubscribe<&Listener::OnControls>(&l);
    engine.Service<EventManager>().OnOSTstateChange.Unsubscribe<&Listener::OnOST>(&l);
    engine.Service<EventManager>().OnSFXstateChange.Unsubscribe<&Listener::OnSFX>(&l);
    EXPECT_THAT(l.controls, testing::ElementsAre(ControlType::Relative, ControlType::Relative));
    // At the first raise nothing is stored, hence the fallback -1; at the second, the 1 written by
    // the first call is there. SetControl thus announces before it stores, whereas SetOST stores
    // first.
    EXPECT_THAT(l.storedAtRaise, testing::ElementsAre(-1, 1));  // the old value is still stored at the raise
    EXPECT_THAT(l.ost, testing::ElementsAre(false, false));
    EXPECT_THAT(l.sfx, testing::ElementsAre(true));
    EXPECT_EQ(engine.Service<PrefsManager>().Control(), ControlType::Relative);
}

}  // namespace

#include "core/Difficulty.hpp"
#include "platform/bulletml/PatternManager.hpp"

namespace {

TEST_F(PrefsManagerTest, ThePatternRankIsTheNewestDifficultyComponentsValueAndElseTheStoredDifficulty) {
    auto& patterns = scene().System<host::PatternManager>();
    // No component exists yet, and the rank is 0 rather than the 0.01 of a fresh profile.
    EXPECT_EQ(patterns.Difficulty(), 0.0f);
    engine.Service<PrefsManager>().SetDifficulty(0.3f);
    auto& first = scene().CreateEntity("d1").Add<Difficulty>();
    EXPECT_FLOAT_EQ(patterns.Difficulty(), 0.3f);
    engine.Service<PrefsManager>().SetDifficulty(0.5f);
    auto& second = scene().CreateEntity("d2").Add<Difficulty>();
    // The component took its value when it was added, so storing 0.5 later leaves it at 0.3.
    EXPECT_FLOAT_EQ(first.gameDifficulty, 0.3f);
    EXPECT_FLOAT_EQ(patterns.Difficulty(), 0.5f);
    second.gameDifficulty = 0.7f;  // the provider reads the field
    EXPECT_FLOAT_EQ(patterns.Difficulty(), 0.7f);
    // Without the newest component, or any, the rank is still the stored difficulty.
    scene().Destroy(second.entity());
    Frames(1);
    // The older component is still alive with 0.3, yet the rank is the stored 0.5: it does not
    // fall back to the next newest component.
    EXPECT_FLOAT_EQ(patterns.Difficulty(), 0.5f);
    scene().Destroy(first.entity());
    Frames(1);
    EXPECT_FLOAT_EQ(patterns.Difficulty(), 0.5f);
    // With no component left the rank follows the store, so a new setting shows without a frame in
    // between.
    engine.Service<PrefsManager>().SetDifficulty(0.6f);
    EXPECT_FLOAT_EQ(patterns.Difficulty(), 0.6f);
}

}  // namespace
