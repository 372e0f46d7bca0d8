/*
 * Checks how RunProfile::Apply turns a tier or a per-upgrade count into stored upgrade levels.
 * Each test applies a profile through the engine's PrefsManager, bound to an in-memory store, then
 * reads the levels back through fresh Upgrade objects.
 */
#include "app/RunProfile.hpp"

#include "core/PrefsManager.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "core/Upgrade.hpp"
#include "platform/engine/Engine.hpp"

#include <gtest/gtest.h>

namespace {

class RunProfileTest : public testing::Test {
protected:
    void SetUp() override { engine.Service<PrefsManager>().Bind(&store); }
    // The store is declared after the engine and so destroyed first; unbinding keeps the manager
    // from pointing at a dead store.
    void TearDown() override { engine.Service<PrefsManager>().Bind(nullptr); }

    int Level(Upgrade::Type type) {
        Upgrade u(engine.Service<PrefsManager>(), type);
        EXPECT_TRUE(u.InitializeUsingPrefsData());
        return u.currentLevel;
    }

    host::Engine engine;
    host::MemoryPrefsStore store;
};

TEST_F(RunProfileTest, ATierBuysThatManyLevelsOfEachUpgradeCappedAtItsTop) {
    struct Case {
        int tier, armor, mainGun, defenders, drones;
    };
    for (const Case& c : {Case{0, 3, 1, 0, 0}, Case{2, 5, 3, 2, 2}, Case{5, 8, 5, 4, 5}, Case{7, 10, 5, 4, 5}}) {
        // Apply keeps higher stored levels, so each case starts from an empty store.
        store.DeleteAll();
        RunProfile::Apply(engine.Service<PrefsManager>(), std::nullopt, c.tier);
        EXPECT_EQ(Level(Upgrade::Type::Armor), c.armor) << c.tier;
        EXPECT_EQ(Level(Upgrade::Type::MainGun), c.mainGun) << c.tier;
        EXPECT_EQ(Level(Upgrade::Type::Defenders), c.defenders) << c.tier;
        EXPECT_EQ(Level(Upgrade::Type::Drones), c.drones) << c.tier;
    }
    // Armor has the furthest to go: from 3 to 10 takes 7 levels.
    EXPECT_EQ(RunProfile::TopTier(), 7);
}

TEST_F(RunProfileTest, AHangarBuysItsOwnCountOnEachUpgradeCappedAtItsTop) {
    // Added to the fresh levels 3, 1, 0, 0: Defenders stops at 4 instead of 5, Drones at 5 instead
    // of 7.
    RunProfile::Apply(engine.Service<PrefsManager>(), std::nullopt, std::nullopt, RunProfile::Hangar{1, 0, 5, 7});
    EXPECT_EQ(Level(Upgrade::Type::Armor), 4);
    EXPECT_EQ(Level(Upgrade::Type::MainGun), 1);
    EXPECT_EQ(Level(Upgrade::Type::Defenders), 4);
    EXPECT_EQ(Level(Upgrade::Type::Drones), 5);
}

TEST_F(RunProfileTest, AHangarAboveTheTierKeepsItsLevelsAndTheDifficultyIsStored) {
    Upgrade armor(engine.Service<PrefsManager>(), Upgrade::Type::Armor);
    // Tier 1 alone would give Armor 3 + 1 = 4, below the stored 9.
    armor.NewData(9, 10, 50, 5);
    RunProfile::Apply(engine.Service<PrefsManager>(), 0.37f, 1);
    EXPECT_EQ(Level(Upgrade::Type::Armor), 9);
    EXPECT_EQ(Level(Upgrade::Type::MainGun), 2);
    EXPECT_FLOAT_EQ(engine.Service<PrefsManager>().Difficulty(), 0.37f);
}

}  // namespace
