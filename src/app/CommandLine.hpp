#pragma once
// The starwake command line: GNU-style long options ("--seed 7" or "--seed=7").
#include "platform/render/RenderBackend.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool autopilot = false;
    /// The autopilot flies into the enemies (implies --autopilot).
    bool autopilotRam = false;
    bool fullscreen = false;
    bool listAchievements = false;
    /// Start in the level scene instead of the splash.
    bool level = false;
    /// Start in the boss practice.
    bool bossPractice = false;
    /// The timeline tells what the screen shows in windowed play too.
    bool watchScreen = false;
    /// The menu shows the developer tools (the profile's coin and difficulty steppers).
    bool developer = false;
    /// The window's size, and the screenshot's (default 1280x720).
    std::optional<host::ScreenSize> windowSize;
    /// The display rate a headless run simulates (frames a second), and whether its frames jitter.
    std::optional<double> frameRate;
    bool frameJitter = false;
    /// A window draws as fast as it can: no vsync, no limiter (to measure).
    bool unpaced = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    /// The date of the run's score table entry (host::Calendar); a real "YYYY-MM-DD" date.
    std::optional<std::string> date;
    std::optional<double> seconds;
    std::optional<std::string> language;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> screenshotAt;
    /// The pattern lab's document, and its starting rank.
    std::optional<std::string> pattern;
    std::optional<double> rank;
    /// The enemy parade's template (or "all").
    std::optional<std::string> enemy;
    /// The difficulty stored in the profile before play (the parade's, on a profile of its own).
    std::optional<double> difficulty;
    /// Settings stored in the profile before play (a profile key of the settings table and a
    /// value it holds), from --set KEY=VALUE[,KEY=VALUE...].
    std::vector<std::pair<std::string, int>> settings;
    /// The hangar tier the upgrades are raised to before play (RunProfile).
    std::optional<int> tier;
    /// Levels bought on Armor, MainGun, Defenders and Drones before play (RunProfile::Hangar).
    std::optional<std::array<int, 4>> hangar;
    /// Seeded level runs played by the autopilot, one line each and a summary.
    std::optional<int> runs;
    /// The boss template fought at once in the lab's arena; with `runs`, the boss of each run's
    /// level, which skips its waves.
    std::optional<std::string> boss;
    /// The menu section opened as soon as the menu shows ("Achievements"), as a tap on its tab.
    std::optional<std::string> openSection;
    /// A replay file to play back instead of a session of play.
    std::optional<std::filesystem::path> replay;
    /// Play the death recap of this replay file (with --screenshot, save its held frame).
    std::optional<std::filesystem::path> recap;
    /// List the boss templates (with their unlock difficulties) and the upgrades' seed records.
    bool listContent = false;
    /// Empty when the arguments were understood; otherwise what was wrong, for the user.
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    /// The help; `bosses` (the boss templates there are) are listed under --boss.
    static std::string Usage(const std::vector<std::string>& bosses = {});
};
