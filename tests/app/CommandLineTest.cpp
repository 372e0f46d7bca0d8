/*
 * Feeds argument lists to CommandLine::Parse and checks the fields and the error text that come
 * back. An empty error means the arguments were accepted. Rejections are compared with the
 * complete message, so rewording a message or changing a limit means updating the matching case.
 * The last test checks the help text, which takes the boss names as a parameter.
 */
#include "app/CommandLine.hpp"
#include "app/Game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A value may be the next argument or follow an equals sign, and one command line may mix the two
// forms. Each later block parses a new list, so nothing carries over from the one before.
TEST(CommandLine, ParsesFlagsAndOptionsInBothForms) {
    auto cl = CommandLine::Parse({"--headless", "--seed", "42", "--seconds=12.5", "--data-dir", "/tmp/x", "--language=Russian"});
    EXPECT_EQ(cl.error, "");
    EXPECT_TRUE(cl.headless);
    EXPECT_FALSE(cl.autopilot);
    EXPECT_EQ(cl.seed, 42u);
    // The seconds are optional, so they are dereferenced to compare the number itself.
    EXPECT_DOUBLE_EQ(*cl.seconds, 12.5);
    EXPECT_EQ(cl.dataDir->string(), "/tmp/x");
    EXPECT_EQ(cl.language, "Russian");

    cl = CommandLine::Parse({"--runs", "4", "--boss", "Skull", "--hangar", "2,1,0,7"});
    EXPECT_EQ(cl.error, "");
    EXPECT_EQ(cl.boss, "Skull");
    // Four different numbers, so a changed order would show; they include both ends of the allowed
    // range, 0 and 7.
    EXPECT_EQ(cl.hangar, (std::array<int, 4>{2, 1, 0, 7}));

    cl = CommandLine::Parse({"--pattern", "Cruiser_4", "--rank=0.25"});
    EXPECT_EQ(cl.error, "");
    EXPECT_EQ(cl.pattern, "Cruiser_4");
    EXPECT_DOUBLE_EQ(*cl.rank, 0.25);

    cl = CommandLine::Parse({"--developer", "--window-size", "405x720"});
    EXPECT_EQ(cl.error, "");
    EXPECT_TRUE(cl.developer);
    EXPECT_EQ(cl.windowSize, (host::ScreenSize{405, 720}));
    // Shows that the flag is off by default, so the true above comes from the option.
    EXPECT_FALSE(CommandLine::Parse({}).developer);
}

// The keys exactly as the error message lists them. A setting that is added, renamed or moved in
// that message has to change here too.
const std::string kSettingKeys =
    "OST, MusicVolume, SFX, SoundVolume, Vibration, ControlType, Language, ReduceMotion, ReduceFlashes, FingerLead, "
    "Sensitivity, GameSpeed, HurtBox, BulletStyle, TextSize";

TEST(CommandLine, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        // The whole expected message, not a part of it.
        std::string error;
    };
    // The cases cover unknown options, missing values, numbers outside their range, options that
    // need another one and options that exclude each other. "nan" is listed because it compares
    // false with every bound, so a plain "not positive" comparison would miss it. 4294967296 is 2
    // to the power of 32: cut to 32 bits it would become 0, a valid HurtBox. In the last case
    // --headless is present, yet the jitter is still refused because a screenshot is asked for.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number, not \"-3\""},
        {{"--seconds", "0"}, "--seconds needs a positive number up to 604800 (a week), not \"0\""},
        {{"--seconds", "nan"}, "--seconds needs a positive number up to 604800 (a week), not \"nan\""},
        // Beyond what a run can reach: it would never end.
        {{"--seconds", "1e308"}, "--seconds needs a positive number up to 604800 (a week), not \"1e308\""},
        {{"--seconds=604800.5"}, "--seconds needs a positive number up to 604800 (a week), not \"604800.5\""},
        {{"--screenshot", "f.png", "--at", "1e9"}, "--at needs a number of seconds from 0 to 604800 (a week), not \"1e9\""},
        {{"--screenshot", "f.png", "--at", "-1"}, "--at needs a number of seconds from 0 to 604800 (a week), not \"-1\""},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--window-size", "1280"}, "--window-size needs WIDTHxHEIGHT, each from 64 to 8192, not \"1280\""},
        {{"--window-size", "1280x0"}, "--window-size needs WIDTHxHEIGHT, each from 64 to 8192, not \"1280x0\""},
        {{"--window-size", "9000x720"}, "--window-size needs WIDTHxHEIGHT, each from 64 to 8192, not \"9000x720\""},
        {{"--window-size", "x720"}, "--window-size needs WIDTHxHEIGHT, each from 64 to 8192, not \"x720\""},
        {{"--at", "3"}, "--at is only meaningful with --screenshot"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--pattern", "Fighter_1", "--rank", "1.5"}, "--rank needs a number from 0 to 1, not \"1.5\""},
        {{"--rank", "0.5"}, "--rank is only meaningful with --pattern"},
        {{"--enemy", "all", "--difficulty", "-0.1"}, "--difficulty needs a number from 0 to 1, not \"-0.1\""},
        {{"--pattern", "Fighter_1", "--difficulty", "0.5"}, "--difficulty has no use in the pattern lab: it takes --rank"},
        {{"--tier", "8"}, "--tier needs a whole number from 0 to 7, not \"8\""},
        {{"--tier", "-1"}, "--tier needs a whole number from 0 to 7, not \"-1\""},
        {{"--enemy", "all", "--tier", "2"}, "--tier has no use in the labs"},
        {{"--runs", "0"}, "--runs needs a whole number from 1 to 100000, not \"0\""},
        {{"--runs", "3", "--boss-practice"}, "--runs plays levels: it takes no lab, practice, screenshot or list"},
        {{"--hangar", "1,2,3"}, "--hangar needs four whole numbers from 0 to 7 separated by commas, not \"1,2,3\""},
        {{"--hangar", "1,2,3,4,5"}, "--hangar needs four whole numbers from 0 to 7 separated by commas, not \"1,2,3,4,5\""},
        {{"--hangar", "1,,3,4"}, "--hangar needs four whole numbers from 0 to 7 separated by commas, not \"1,,3,4\""},
        {{"--hangar", "0,0,8,0"}, "--hangar needs four whole numbers from 0 to 7 separated by commas, not \"0,0,8,0\""},
        {{"--hangar", "0,0,1,0", "--tier", "1"}, "--tier and --hangar both set the hangar: choose one"},
        {{"--enemy", "all", "--pattern", "Fighter_1"}, "--enemy and --pattern are two labs: choose one"},
        {{"--boss", "Gate", "--enemy", "all"}, "--boss and the labs are different scenes: choose one"},
        {{"--open="}, "--open needs a section name"},
        {{"--open", "Achievements", "--level"}, "--open opens a section of the menu: it takes no level, run, practice or lab"},
        {{"--headless", "--frame-rate", "0"}, "--frame-rate needs a number from 1 to 1000, not \"0\""},
        {{"--headless", "--frame-rate", "1001"}, "--frame-rate needs a number from 1 to 1000, not \"1001\""},
        {{"--frame-rate", "144"},
         "--frame-rate and --frame-jitter simulate a display: they need --headless or --runs (a window keeps to its own)"},
        {{"--set", "Bogus=1"}, "--set needs KEY=VALUE with a KEY of " + kSettingKeys + ", not \"Bogus=1\""},
        {{"--set", "GameSpeed"}, "--set needs KEY=VALUE with a KEY of " + kSettingKeys + ", not \"GameSpeed\""},
        {{"--set", "GameSpeed=70"}, "--set GameSpeed takes 60 to 100 in steps of 20, not \"70\""},
        {{"--set", "TextSize=1,HurtBox=-1"}, "--set HurtBox takes 0 to 2 in steps of 1, not \"-1\""},
        {{"--set", "HurtBox=4294967296"}, "--set HurtBox takes 0 to 2 in steps of 1, not \"4294967296\""},
        {{"--frame-jitter", "--headless", "--screenshot", "f.png"},
         "--frame-rate and --frame-jitter simulate a display: they need --headless or --runs (a window keeps to its own)"},
    };
    // The label is the first argument, so each case needs at least one; cases sharing an option
    // are told apart by the messages compared.
    for (const Case& c : cases) EXPECT_EQ(CommandLine::Parse(c.args).error, c.error) << c.args[0];
}

// One --set can carry several pairs separated by commas, and a second --set adds to the first
// instead of replacing it.
TEST(CommandLine, SetTakesSettingsInOrder) {
    const auto cl = CommandLine::Parse({"--set", "BulletStyle=1,GameSpeed=60", "--set=TextSize=1"});
    EXPECT_EQ(cl.error, "");
    // A list of pairs rather than a map, so the comparison also checks the order in which the
    // settings were given.
    const std::vector<std::pair<std::string, int>> expected = {{"BulletStyle", 1}, {"GameSpeed", 60}, {"TextSize", 1}};
    EXPECT_EQ(cl.settings, expected);
}

// The upper limit itself is valid for both options, while 604800.5 is refused in the cases above.
// A screenshot may also fall on the run's very last moment.
TEST(CommandLine, TheLongestRunIsAccepted) {
    auto cl = CommandLine::Parse({"--seconds", "604800", "--screenshot", "f.png", "--at", "604800"});
    EXPECT_EQ(cl.error, "");
    EXPECT_DOUBLE_EQ(*cl.seconds, 604800);
    EXPECT_DOUBLE_EQ(*cl.screenshotAt, 604800);
}

TEST(CommandLine, TheHelpNamesTheBossesTheGameHasUnderBoss) {
    // The game's own list is checked only for Gate; the help below gets a fixed list, so a new
    // boss does not break this test.
    const std::vector<std::string> bosses = Game::BossNames();
    EXPECT_NE(std::find(bosses.begin(), bosses.end(), "Gate"), bosses.end());
    const std::string help = CommandLine::Usage({"Gate", "Skull"});
    // The two leading spaces find the option's own entry and not a mention of --boss within a
    // sentence.
    const std::size_t boss = help.find("  --boss NAME");
    ASSERT_NE(boss, std::string::npos);
    // Searching from one character further on skips this entry and finds the next, which marks
    // where its text ends. If --boss were the last option, the result would be npos and substr
    // would simply run to the end of the help.
    const std::size_t next = help.find("  --", boss + 1);
    // Looking only inside the entry proves that the names stand under --boss and not elsewhere in
    // the help.
    EXPECT_NE(help.substr(boss, next - boss).find("(Gate, Skull)"), std::string::npos) << help;
    EXPECT_EQ(CommandLine::Usage().find("(Gate"), std::string::npos) << "without a list, a generic wording";
}
