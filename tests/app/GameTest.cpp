#include "app/Game.hpp"
#include "core/PrefsManager.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/RecordFile.hpp"
#include "core/Upgrade.hpp"
#include "localisation/Localisation.hpp"
#include "platform/device/Device.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "support/GameRun.hpp"
#include "support/LogCapture.hpp"
#include "support/Sanitizers.hpp"
#include "support/TempDir.hpp"
#include "platform/engine/Engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

std::string RunHeadless(const std::vector<std::string>& extra, const std::filesystem::path& data) {
    std::vector<std::string> args = {"--headless", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    CommandLine cl = CommandLine::Parse(args);
    EXPECT_EQ(cl.error, "");
    int exitCode = -1;
    std::string text = testing_support::RunGame(cl, &exitCode);
    EXPECT_EQ(exitCode, 0);
    return text;
}

TEST(Game, AHeadlessRunMakesTheLevelRunAndKeepsTheProfile) {
    testing_support::TempDir dir;
    std::string first = RunHeadless({"--level", "--seconds", "1"}, dir.path());
    EXPECT_NE(first.find("level run created: 31 waves at difficulty 0.01"), std::string::npos) << first;
    EXPECT_NE(first.find("run over"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs"));
}

TEST(Game, DifficultyAndTierPutAFreshProfileAtAGridPointBeforeTheLevelStarts) {
    testing_support::TempDir dir;
    const std::string text = RunHeadless({"--level", "--seconds", "1", "--difficulty", "0.5", "--tier", "2"}, dir.path());
    EXPECT_NE(text.find("level run created: 80 waves at difficulty 0.50"), std::string::npos) << text;
    EXPECT_NE(text.find("ship health 5.0"), std::string::npos) << "Armor 3 + 2\n" << text;
    host::FilePrefsStore store(dir.path());
    EXPECT_FLOAT_EQ(store.GetFloat("Difficulty", -1), 0.5f);
    EXPECT_EQ(store.GetString("MainGun", ""), Upgrade::Format(3, 5, 150, 3));
}

TEST(Game, RunsPlayOneSeededLevelEachOnAFreshProfileAndSumUp) {
    CommandLine cl = CommandLine::Parse({"--headless", "--autopilot", "--runs", "2", "--difficulty", "0.3", "--tier", "1",
                                         "--seed", "7", "--seconds", "8"});
    ASSERT_EQ(cl.error, "");
    int exitCode = -1;
    const std::string text = testing_support::RunGame(cl, &exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(text.find("run 1 (seed 7): unfinished after "), std::string::npos) << text;
    EXPECT_NE(text.find("run 2 (seed 8): unfinished after "), std::string::npos) << text;
    EXPECT_NE(text.find("summary: 2 runs at difficulty 0.30, tier 1: won 0 of 2 (0%), median time "), std::string::npos)
        << text;
    EXPECT_EQ(text.find("level state"), std::string::npos) << "the timeline stays quiet\n" << text;
}

TEST(Game, ALostRunNamesWhatHitTheShipEachTimeTheFatalHitLast) {
    CommandLine cl = CommandLine::Parse({"--headless", "--autopilot-ram", "--runs", "1", "--seconds", "120"});
    ASSERT_EQ(cl.error, "");
    const std::string text = testing_support::RunGame(cl);
    // A fresh ship has 3 hit points; the ram bot loses them to the hulls it flies into.
    EXPECT_NE(text.find("run 1 (seed 1): lost after "), std::string::npos) << text;
    EXPECT_NE(text.find(", killed by rammed "), std::string::npos) << text;
    EXPECT_NE(text.find("; hits 3 (rammed "), std::string::npos) << text;
    EXPECT_NE(text.find("won 0 of 1 (0%)"), std::string::npos) << text;
}

TEST(Game, LanguageNamesAreTakenInAnyCaseAndAnUnknownOneGetsOneWarningListingTheLanguages) {
    testing_support::TempDir dir;
    for (const char* asked : {"russian", "RUSSIAN", "Russian"}) {
        Localisation::Unload();
        testing_support::LogCapture log;
        RunHeadless({"--level", "--seconds", "0.5", "--language", asked}, dir.path());
        EXPECT_EQ(log.Count(host::LogLevel::Info, {"DetectedLanguage: Russian"}), 1) << asked;
        EXPECT_EQ(log.Problems(), std::vector<std::string>{}) << asked;
    }
    Localisation::Unload();
    testing_support::LogCapture log;
    RunHeadless({"--level", "--seconds", "0.5", "--language", "Klingon"}, dir.path());
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"\"Klingon\"", "English", "Russian", "German", "Ukrainian"}), 1)
        << testing::PrintToString(log.Problems());
    EXPECT_EQ(host::Device::LanguageName().find("Klingon"), std::string::npos);  // the device's language instead
    host::Device::SetLanguageOverride("");
    Localisation::Unload();
}

// The game time of the first timeline line that contains `what`, or -1.
double TimeOf(const std::string& timeline, const std::string& what) {
    const std::size_t at = timeline.find(what);
    if (at == std::string::npos) return -1;
    const std::size_t line = timeline.rfind('[', at);
    return std::stod(timeline.substr(line + 1));
}

// Each line is told, each later than the one before.
void ExpectInOrder(const std::string& timeline, std::initializer_list<const char*> lines) {
    double last = -1;
    for (const char* line : lines) {
        const double at = TimeOf(timeline, line);
        EXPECT_GT(at, last) << line << "\n" << timeline;
        last = at;
    }
}

TEST(Game, OnANewProfileTheAutopilotChoosesTheControlsAndTheIntroStartsThePlay) {
    testing_support::TempDir dir;
    const std::string first = RunHeadless({"--level", "--autopilot", "--seconds", "5", "--language", "English"}, dir.path());
    ExpectInOrder(first, {"\"Choose your controls\" | \"Absolute\" | \"Relative\"", "level state: start",
                          "screen shows \"Mission.1.Start\""});
    const double start = TimeOf(first, "level state: start");
    const double waves = TimeOf(first, "level state: waves");
    EXPECT_NEAR(waves - start, 0.03 * (15 + 30) + 1.5, 0.02) << first;

    // The choice is kept: the next run starts at once, without the prompt.
    const std::string second = RunHeadless({"--level", "--seconds", "4", "--language", "English"}, dir.path());
    EXPECT_EQ(second.find("Choose your controls"), std::string::npos) << second;
    EXPECT_NEAR(TimeOf(second, "level state: start"), 1.0 / 60, 0.01) << second;
    EXPECT_GE(TimeOf(second, "level state: waves"), 0) << second;
}

TEST(Game, ListsEveryAchievementWithItsState) {
    testing_support::TempDir dir;
    std::string text = RunHeadless({"--achievements"}, dir.path());
    EXPECT_NE(text.find("ACH_KILLS_1000"), std::string::npos);
    EXPECT_NE(text.find("ACH_LEVEL_SURVIVED"), std::string::npos);
    EXPECT_NE(text.find("locked"), std::string::npos);
}

// Marduk from the command line, headless and seeded: the autopilot with a full hangar breaks the
// three sectors one by one, the core opens and falls, and the fight is told in that order.
TEST(Game, MarduksFightIsToldFromEntryThroughEachSectorsLossToItsDeath) {
    testing_support::TempDir dir;
    const std::string text = RunHeadless(
        {"--boss", "Marduk", "--autopilot", "--difficulty", "0.8", "--tier", "5", "--seed", "1", "--seconds", "200"},
        dir.path());
    ExpectInOrder(text, {"boss Marduk enters", "Marduk phase Barrage"});
    double last = TimeOf(text, "Marduk phase Barrage");
    for (const char* sector : {"Marduk sector A destroyed", "Marduk sector B destroyed", "Marduk sector C destroyed"}) {
        const double at = TimeOf(text, sector);
        EXPECT_GT(at, last) << sector << "\n" << text;
    }
    double lastSector = 0;
    for (const char* sector : {"Marduk sector A destroyed", "Marduk sector B destroyed", "Marduk sector C destroyed"})
        lastSector = std::max(lastSector, TimeOf(text, sector));
    EXPECT_DOUBLE_EQ(TimeOf(text, "Marduk core exposed"), lastSector) << "the last loss opens the core";
    EXPECT_DOUBLE_EQ(TimeOf(text, "Marduk phase Core"), lastSector);
    ExpectInOrder(text, {"Marduk core exposed", "boss Marduk destroyed"});
    EXPECT_EQ(text.find("Marduk phase Barrage", static_cast<std::size_t>(text.find("Marduk phase Core"))), std::string::npos)
        << "the cycle is over once the core is open";
}

TEST(Game, AnAchievementsFileFromBeforeMardukStillReadsAndListsMardukLocked) {
    testing_support::TempDir dir;
    {
        // As the game wrote it when it had fifteen achievements.
        host::RecordFile f("starwake-achievements", 1);
        f.Add('u', {"starwake.gate_defeated", "2024-05-01T12:00:00Z"});
        std::FILE* out = std::fopen((dir.path() / "achievements").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string bytes = f.Finish();
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    const std::string text = RunHeadless({"--achievements"}, dir.path());
    EXPECT_NE(text.find("unlocked 2024-05-01T12:00:00Z"), std::string::npos) << text;
    const std::size_t marduk = text.find("ACH_MARDUK_DEFEATED");
    ASSERT_NE(marduk, std::string::npos) << text;
    const std::string line = text.substr(marduk, text.find('\n', marduk) - marduk);
    EXPECT_NE(line.find("starwake.marduk_defeated"), std::string::npos) << line;
    EXPECT_NE(line.find(" locked"), std::string::npos) << line;
    EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
}

}  // namespace

namespace {

// A whole level on a fresh profile at difficulty 0.01: the autopilot flies the waves, fights the
// Gate and wins; and the same seed and the same (autopilot) input give the same run, event for
// event: gameplay draws only from the seeded generator and the frame delta is fixed. The seed is
// the first of a few that the autopilot wins (it wins about half its levels at 0.01), so a change
// of content that moves every later event does not need a new seed here.
TEST(Game, ASeededAutopilotRunIsRepeatable) {
    testing_support::TempDir a, b;
    const std::vector<std::string> args = {"--level", "--autopilot", "--seconds", "20", "--seed", "7", "--language", "English"};
    const std::string first = RunHeadless(args, a.path());
    const std::string second = RunHeadless(args, b.path());
    EXPECT_NE(first.find("destroyed by the player"), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

TEST(Game, ASeededAutopilotWinsAWholeLevelAndTheRunIsRepeatable) {
    if (testing_support::kUnderAddressSanitizer) GTEST_SKIP() << "whole levels are played in the release suite";
    std::optional<int> won;
    double wonIn = 0;
    for (int seed = 1; seed <= 8 && !won; ++seed) {
        CommandLine runs = CommandLine::Parse({"--headless", "--autopilot", "--runs", "1", "--seed", std::to_string(seed)});
        const std::string line = testing_support::RunGame(runs);
        if (const std::size_t at = line.find("): won in "); at != std::string::npos) {
            won = seed;
            wonIn = std::stod(line.substr(at + 10));
        }
    }
    ASSERT_TRUE(won) << "the autopilot lost eight levels in a row at 0.01";
    testing_support::TempDir a, b;
    const std::vector<std::string> args = {"--level", "--autopilot", "--seconds", std::to_string(wonIn + 2), "--seed",
                                           std::to_string(*won), "--language", "English"};
    const std::string first = RunHeadless(args, a.path());
    const std::string second = RunHeadless(args, b.path());
    EXPECT_NE(first.find("destroyed by the player"), std::string::npos) << first;
    ExpectInOrder(first, {"level run created: 31 waves at difficulty 0.01", "level state: boss", "level completed"});
    EXPECT_NE(first.find("boss Gate spawned"), std::string::npos) << first;
    EXPECT_EQ(first.find("level failed"), std::string::npos) << "the seed's run wins, as --runs told\n" << first;
    EXPECT_EQ(first, second);
}

}  // namespace

namespace {

// A returning player's profile: full armour and every gun, so the bot's ship lives through the
// first formations whatever its flying.
void ArmedProfile(const std::filesystem::path& dir) {
    host::FilePrefsStore prefs(dir);
    prefs.SetString("Armor", "<10><10><50><5>");
    prefs.SetString("MainGun", "<5><5><150><3>");
    ASSERT_TRUE(prefs.Flush());
}

// The headless demo: after the intro the spawner's formations fly in, the autopilot's ship
// shoots them, and the timeline tells of the formations, the hits, the deaths with their effect,
// the score, the stored kills and the shakes.
TEST(Game, HeadlessDemoTheAutopilotsShipDestroysTheSpawnersShips) {
    testing_support::TempDir dir;
    ArmedProfile(dir.path());
    // Darts fall to one shot; the frigates that come at 0.1 take several ("hit for").
    const std::string text = RunHeadless({"--level", "--autopilot", "--seconds", "60", "--difficulty", "0.1"}, dir.path());

    const auto waves = text.find("level state: waves");
    ASSERT_NE(waves, std::string::npos) << text;
    for (const char* line : {"formation: Fighter \"", "x Fighter Dart", "hit for 1", "camera shake 0.3 s", "score +100",
                             "destroyed by the player", "(effect Explosion, kills stored: 1)", "kills stored: 2"})
        EXPECT_NE(text.find(line, waves), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("hit for", 0), text.find("hit for", waves)) << "nothing is hit before waves";
}

}  // namespace

namespace {

// Without --level the game opens on the splash, and four seconds later on the menu.
TEST(Game, TheGameOpensOnTheSplashAndMovesOnToTheMenu) {
    testing_support::TempDir dir;
    const std::string text = RunHeadless({"--seconds", "5", "--language", "English"}, dir.path());
    EXPECT_NEAR(TimeOf(text, "scene \"Scene - Splash\""), 1.0 / 60, 0.01) << text;  // told at the end of the first frame
    EXPECT_NEAR(TimeOf(text, "scene \"Scene - Menu\""), 4, 0.02) << text;
    EXPECT_EQ(text.find("level run created"), std::string::npos) << text;
}

TEST(Game, InTheMenuTheAutopilotBuysWhatItsCoinsAffordThenLaunches) {
    testing_support::TempDir dir;
    {
        host::FilePrefsStore prefs(dir.path());
        prefs.SetInt("Coins", 1900);
        prefs.SetInt("TotalCoins", 1900);
        ASSERT_TRUE(prefs.Flush());
    }
    const std::string text = RunHeadless({"--autopilot", "--seconds", "12", "--language", "English"}, dir.path());
    // 1900 coins: Armor (1000), then MainGun (900); then nothing is affordable.
    const std::size_t first = text.find("shop: Armor 4/10, MainGun 1/5, Defenders 0/4, Drones 0/5, coins 900");
    const std::size_t second = text.find("shop: Armor 4/10, MainGun 2/5, Defenders 0/4, Drones 0/5, coins 0");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, text.find("the ship launches")) << text;
    EXPECT_NE(text.find("level run created"), std::string::npos) << text;

    host::FilePrefsStore prefs(dir.path());
    EXPECT_EQ(prefs.GetInt("Coins", -1), 0);
    EXPECT_EQ(prefs.GetString("Armor"), "<4><10><50><5>");
    EXPECT_EQ(prefs.GetString("MainGun"), "<2><5><150><3>");
}

}  // namespace

namespace {

// `--open` taps a section's tab once the menu is up, as a player would, so its window shows (for
// screenshots); a section the menu lacks is said in the log and the menu stays home.
TEST(Game, OpenShowsAMenuSectionAsATapOnItsTabWould) {
    testing_support::TempDir dir;
    const std::string text = RunHeadless({"--open", "Achievements", "--seconds", "6", "--language", "English"}, dir.path());
    EXPECT_LT(TimeOf(text, "scene \"Scene - Menu\""), TimeOf(text, "Reach mission 10.")) << text;
    EXPECT_NE(text.find("\"Locked\""), std::string::npos) << text;
    const std::string home = RunHeadless({"--open", "Hangar", "--seconds", "6"}, dir.path());
    EXPECT_EQ(home.find("Reach mission 10."), std::string::npos) << home;
    // A section's button after its tab: the profile's best runs, empty on a new profile.
    const std::string runs = RunHeadless({"--open", "Profile/BestRuns", "--seconds", "6", "--language", "English"}, dir.path());
    EXPECT_NE(runs.find("\"No runs yet."), std::string::npos) << runs;
    testing_support::LogCapture log;
    RunHeadless({"--open", "Profile/Nothing", "--seconds", "6"}, dir.path());
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"--open", "has no button \"Nothing\""}), 1);
}

// The whole loop, twice from the same profile: splash, menu, the shop (the bot buys what it can
// afford), the launch, the level, its end, the outro's continue and the next run. The profile
// starts as a returning player's with coins to spend; the bot wins its first level, which
// raises the stored difficulty, and the next visit buys with the coins the level gave.
TEST(Game, TheWholeLoopTwiceBuysUpgradesWinsTheLevelAndContinuesAfterTheOutro) {
    testing_support::TempDir dir;
    {
        host::FilePrefsStore store(dir.path());
        store.SetInt("Coins", 2600);
        store.SetInt("FirstMinutePlayed", 1);  // a returning player's: the gentle start is behind them
        ASSERT_TRUE(store.Flush());
    }
    auto stored = [&](const char* key) {
        host::FilePrefsStore store(dir.path());
        return store.GetInt(key, -1);
    };
    auto difficulty = [&] {
        host::FilePrefsStore store(dir.path());
        return store.GetFloat("Difficulty", -1);
    };
    // Seed 4: one whose first level the bot wins with what it buys, and not the next in the
    // same 180 s (a level takes it some 105 s).
    const std::vector<std::string> args = {"--autopilot", "--seconds", "180", "--seed", "4", "--language", "English"};
    const std::string first = RunHeadless(args, dir.path());
    ExpectInOrder(first, {"scene \"Scene - Splash\"", "scene \"Scene - Menu\"", "shop:", "the ship launches from the hangar",
                          "scene \"Scene - Test\"", "level run created: 31 waves at difficulty 0.01", "level completed",
                          "level run created: 32 waves at difficulty 0.02"});
    EXPECT_EQ(first.find("level failed"), std::string::npos) << first;
    EXPECT_FLOAT_EQ(difficulty(), 0.02f) << "a won level raises the stored difficulty by 0.01";
    const int coinsAfterFirst = stored("Coins");
    EXPECT_GE(coinsAfterFirst, 0);

    const std::string second = RunHeadless(args, dir.path());
    EXPECT_NE(second.find("level run created: 32 waves at difficulty 0.02"), std::string::npos) << second;
    EXPECT_GT(TimeOf(second, "scene \"Scene - Test\""), TimeOf(second, "the ship launches from the hangar")) << second;
    host::FilePrefsStore store(dir.path());
    int levelsBought = 0;
    host::Engine engine;
    for (Upgrade::Type type : Upgrade::kTypes) {
        Upgrade now(engine.Service<PrefsManager>(), type);
        engine.Service<PrefsManager>().Bind(&store);
        now.InitializeUsingPrefsData();
        engine.Service<PrefsManager>().Bind(nullptr);
        levelsBought += now.currentLevel - Upgrade::SeedOf(type).currentLevel;
    }
    EXPECT_GT(levelsBought, 0);
    EXPECT_GE(store.GetFloat("Difficulty", -1), 0.02f) << "a lost level leaves it, a won one raises it";
    EXPECT_GT(store.GetInt("Kills", 0), 0);
}

}  // namespace
