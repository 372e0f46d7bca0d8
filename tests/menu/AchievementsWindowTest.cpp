#include "menu/AchievementsWindow.hpp"
#include "services/Achievements.hpp"
#include "support/MenuWindowsFixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class AchievementsWindowTest : public testing_support::MenuWindowsFixture {
protected:
    std::string State(Achievement a) {
        return TextOf("Row_" + std::string(Achievements::Name(a)) + "/Text_State").text;
    }
};

// Every achievement has its row, with its name and what it asks in the player's language, and
// its state: unlocked, the count towards it where the profile keeps one, else locked.
TEST_F(AchievementsWindowTest, EveryAchievementShowsItsStateOrItsProgress) {
    prefs.SetInt("Kills", 1234);
    prefs.SetFloat("Difficulty", 0.07f);
    engine.Service<Achievements>().Report(Achievement::ACH_KILLS_1000);
    engine.Service<Achievements>().Report(Achievement::ACH_GATE_DEFEATED);
    Show(Window::Achievements);

    struct Row {
        Achievement a;
        const char* state;
    };
    const Row rows[] = {
        {Achievement::ACH_KILLS_1000, "Unlocked"},     {Achievement::ACH_KILLS_5000, "1234 / 5000"},
        {Achievement::ACH_KILLS_100000, "1234 / 100000"}, {Achievement::ACH_GATE_DEFEATED, "Unlocked"},
        {Achievement::ACH_SKULL_DEFEATED, "Locked"},   {Achievement::ACH_DIFFICULTY_10, "7 / 10"},
        {Achievement::ACH_DIFFICULTY_100, "7 / 100"},  {Achievement::ACH_BULLET_HELL, "Locked"},
        {Achievement::ACH_LEVEL_SURVIVED, "Locked"},   {Achievement::ACH_MARDUK_DEFEATED, "Locked"},
    };
    for (const Row& r : rows) EXPECT_EQ(State(r.a), r.state) << Achievements::Name(r.a);

    for (int i = 0; i < Achievements::COUNT; ++i) {
        const std::string name(Achievements::Name(static_cast<Achievement>(i)));
        SCOPED_TRACE(name);
        EXPECT_NE(TextOf("Row_" + name + "/Text_Name").text, name) << "a name from the string table";
        EXPECT_NE(TextOf("Row_" + name + "/Text_Info").text, name + "_Info");
    }
    EXPECT_EQ(TextOf("Row_ACH_GATE_DEFEATED/Text_Name").text, "Gate defeated");
}

// The counts never run past their goal, and a profile reset after an unlock leaves it unlocked:
// the unlock is the game services', not the profile's.
TEST_F(AchievementsWindowTest, CountsStopAtTheirGoalAndUnlocksOutliveTheProfile) {
    prefs.SetInt("Kills", 7000);
    prefs.SetFloat("Difficulty", 1.0f);
    engine.Service<Achievements>().Report(Achievement::ACH_DIFFICULTY_25);
    prefs.DeleteAll();
    prefs.SetInt("Kills", 7000);
    Show(Window::Achievements);
    EXPECT_EQ(State(Achievement::ACH_KILLS_5000), "5000 / 5000");
    EXPECT_EQ(State(Achievement::ACH_KILLS_10000), "7000 / 10000");
    EXPECT_EQ(State(Achievement::ACH_DIFFICULTY_25), "Unlocked");
    EXPECT_EQ(State(Achievement::ACH_DIFFICULTY_10), "1 / 10");
}

}  // namespace
