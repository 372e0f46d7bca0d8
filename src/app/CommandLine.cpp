/*
 * Turns the program's arguments into a CommandLine and writes the help text, both from one table
 * of options. Parse looks each argument up in the table, then either sets the row's flag or hands
 * the value to the row's function, which checks it and returns an error text or an empty string.
 * The first bad argument ends the parse. Once all are read, a list of checks refuses options that
 * do not go together. Usage walks the same table, so a new row is both parsed and listed, but its
 * conflicts with other options have to be added to the checks by hand.
 */
#include "app/CommandLine.hpp"

#include "app/RunProfile.hpp"
#include "content/SettingsTable.hpp"
#include "platform/compat/Cxx20.hpp"
#include "platform/time/Calendar.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Accepts the text only when all of it is one finite number: for "12x" the reading stops at the x,
// so ptr is not end and the answer is false. `out` may have been written even then, so callers
// look at it only after true. The isfinite test turns away infinities and NaN, which would slip
// through range checks such as d < 0 || d > 1.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = host::cxx::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The longest stretch of game time a run or a screenshot may ask for: a week. Anything beyond
// would run for days headless (1e308 s never ends), so it is a mistake, not a wish.
constexpr double kLongestRun = 7 * 24 * 3600;
// Has to be kept equal to kLongestRun by hand: 7 * 24 * 3600 = 604800.
constexpr const char* kLongestRunText = "604800 (a week)";

// A window or screenshot side in pixels: big enough to show something, small enough that a
// screenshot's picture fits in memory.
constexpr std::uint64_t kSmallestWindow = 64, kLargestWindow = 8192;

// Whole numbers only: a sign, a space, an empty text or anything after the digits makes it false,
// and so does a number too large for 64 bits. Callers compare the result with their own limit
// while it is still 64 bits wide and only then narrow it to int.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

/// One option: its names, the name of its value (empty for a flag), its help (a "\n" starts
/// a continuation line), and what it sets.
struct Option {
    std::string_view name;
    std::string_view shortName;
    std::string_view value;
    std::string_view help;
    // A row sets either this or `apply`. Parse takes a row without a flag as one that needs a
    // value and calls its `apply` without testing it for null.
    bool CommandLine::*flag = nullptr;
    /// Takes the value; returns what was wrong with it, or "".
    std::string (*apply)(CommandLine& cl, const std::string& value) = nullptr;
};

// Reads a time into `out`, up to and including kLongestRun. `lowestToo` says whether `lowest`
// itself is allowed: --at takes 0, --seconds does not. `wanted` has to end just where the upper
// limit follows, as in "a positive number up to ", because kLongestRunText is put straight after
// it.
std::string Seconds(const std::string& v, std::optional<double>& out, const char* name, double lowest, bool lowestToo,
                    const char* wanted) {
    double s;
    // ParseNumber comes first because `s` has no value until it succeeds.
    if (!ParseNumber(v, s) || s < lowest || (!lowestToo && s == lowest) || s > kLongestRun)
        return std::string(name) + " needs " + wanted + kLongestRunText + ", not \"" + v + "\"";
    // Set only after the checks, so a refused value leaves the option as it was.
    out = s;
    return "";
}

/// A value that must not be empty: `needs` says what was wanted.
template <typename T>
std::string Text(const std::string& v, std::optional<T>& out, const char* needs) {
    // An empty value does reach this point, from --boss= or from an empty argument after --boss.
    if (v.empty()) return needs;
    out = v;
    return "";
}

/// A number from 0 to 1.
std::string Share(const std::string& v, std::optional<double>& out, const char* name) {
    double d;
    // Both ends are allowed, and NaN has already been refused by ParseNumber.
    if (!ParseNumber(v, d) || d < 0 || d > 1) return std::string(name) + " needs a number from 0 to 1, not \"" + v + "\"";
    out = d;
    return "";
}

/// KEY=VALUE pairs, comma-separated, each the profile key of a setting and one of its values.
std::string Settings(const std::string& v, CommandLine& cl) {
    // Cuts the text at its commas and checks each pair against the settings table, so keys and
    // ranges follow the table. Pairs before a wrong one are already in cl.settings when the error
    // is returned. A key given twice is added twice, in the order given.
    const auto rows = content::SettingsTable();
    std::size_t from = 0;
    // With <= an empty text still makes one pass, and so does the empty piece after a trailing
    // comma: both are refused as pairs without a KEY instead of being ignored. The last pair ends
    // at v.size(), which moves `from` one past it and stops the loop.
    while (from <= v.size()) {
        // find answers npos after the last comma, and min turns that into the end of the text. In
        // "BulletStyle=1,GameSpeed=60" the first pair ends at 13 and the next starts at 14; that
        // one ends at 26, the size, and `from` becomes 27.
        const std::size_t comma = std::min(v.find(',', from), v.size());
        const std::string pair = v.substr(from, comma - from);
        const std::size_t eq = pair.find('=');
        // Without a '=' this is the whole pair, so the eq test below is needed even when the text
        // happens to be a known key.
        const std::string key = pair.substr(0, eq);
        const auto row = std::find_if(rows.begin(), rows.end(), [&key](const auto& r) { return r.option.key == key; });
        if (eq == std::string::npos || row == rows.end()) {
            std::string keys;
            for (const auto& r : rows) keys += (keys.empty() ? "" : ", ") + std::string(r.option.key);
            return "--set needs KEY=VALUE with a KEY of " + keys + ", not \"" + pair + "\"";
        }
        const ProfileOption& option = row->option;
        std::uint64_t value = 0;
        const std::string text = pair.substr(eq + 1);
        // The upper limit is tested before the cast: 4294967297 would otherwise be narrowed to 1
        // and could pass as a valid value. Holds then has the last word on whether the option
        // takes the number.
        if (!ParseUnsigned(text, value) || value > static_cast<std::uint64_t>(option.highest) ||
            !option.Holds(static_cast<int>(value)))
            return "--set " + key + " takes " + std::to_string(option.lowest) + " to " + std::to_string(option.highest) +
                   " in steps of " + std::to_string(option.step) + ", not \"" + text + "\"";
        cl.settings.emplace_back(key, static_cast<int>(value));
        from = comma + 1;
    }
    return "";
}

// In the order the help lists them.
const Option kOptions[] = {
    {"--help", "-h", "", "show this help and exit", &CommandLine::help},
    {"--headless", "", "", "run without a window (null renderer and audio, 1/60 s frames)", &CommandLine::headless},
    {"--frame-rate", "", "HZ",
     "headless: frames of a display at HZ (1 to 1000, default 60); the game\nstill ticks 60 times a second, so a "
     "seed plays the same at any rate",
     nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         double hz;
         // The lower limit also keeps zero out, as a simulated frame lasts 1/HZ seconds: from 1 s
         // at 1 down to 1 ms at 1000. Fractions such as 59.94 are accepted.
         if (!ParseNumber(v, hz) || hz < 1 || hz > 1000) return "--frame-rate needs a number from 1 to 1000, not \"" + v + "\"";
         cl.frameRate = hz;
         return "";
     }},
    {"--frame-jitter", "", "", "headless: each frame's length drawn at random from 1/4 to 7/4\nof the frame rate's",
     &CommandLine::frameJitter},
    {"--unpaced", "", "", "window: draw as fast as the machine can (no vsync, no limiter),\nto measure",
     &CommandLine::unpaced},
    {"--autopilot", "", "", "a bot plays through the real input path", &CommandLine::autopilot},
    {"--autopilot-ram", "", "", "the bot flies into the enemies, so a level ends by the ship's death",
     &CommandLine::autopilotRam},
    {"--seconds", "", "S", "stop after S seconds of game time (headless runs always stop)", nullptr,
     [](CommandLine& cl, const std::string& v) {
         return Seconds(v, cl.seconds, "--seconds", 0, false, "a positive number up to ");
     }},
    {"--level", "", "", "start in the level instead of the splash and the menu", &CommandLine::level},
    {"--boss-practice", "", "", "start in the boss practice (choose a boss, fight it)", &CommandLine::bossPractice},
    {"--boss", "", "NAME",
     "fight a boss template at once in the lab's arena (practice);\nwith --runs, N real fights: the level with "
     "its waves skipped,\nthe ship vulnerable, at the boss's unlock difficulty (or\nthe one given), unfinished "
     "after 300 s of fight (or --seconds)",
     nullptr,
     [](CommandLine& cl, const std::string& v) { return Text(v, cl.boss, "--boss needs a boss template's name"); }},
    {"--pattern", "", "FILE",
     "play one BulletML document in the pattern lab (a file, or a\nname under assets/patterns such as Cruiser_4)",
     nullptr,
     [](CommandLine& cl, const std::string& v) { return Text(v, cl.pattern, "--pattern needs a pattern file or name"); }},
    {"--rank", "", "R", "the lab's starting rank, 0 to 1 (default 0.5; + and - change it)", nullptr,
     [](CommandLine& cl, const std::string& v) { return Share(v, cl.rank, "--rank"); }},
    {"--enemy", "", "NAME",
     "fly one enemy template (\"Cruiser Dread\") or all of them in turn\nacross the lab, attacking the ship",
     nullptr,
     [](CommandLine& cl, const std::string& v) { return Text(v, cl.enemy, "--enemy needs an enemy template's name or all"); }},
    {"--difficulty", "", "D",
     "the difficulty, 0 to 1, stored in the profile before play (the\nparade's: default 0.01, on a profile of its own)",
     nullptr,
     [](CommandLine& cl, const std::string& v) { return Share(v, cl.difficulty, "--difficulty"); }},
    {"--tier", "", "T",
     "hangar tier: T levels bought on every upgrade before play\n(capped at each one's top; 0 is a fresh hangar)",
     nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         std::uint64_t t;
         // The limit comes from RunProfile, so the check and its message follow the upgrades' top
         // tier.
         if (!ParseUnsigned(v, t) || t > static_cast<std::uint64_t>(RunProfile::TopTier()))
             return "--tier needs a whole number from 0 to " + std::to_string(RunProfile::TopTier()) + ", not \"" + v +
                    "\"";
         cl.tier = static_cast<int>(t);
         return "";
     }},
    {"--hangar", "", "A,M,D,R",
     "levels bought before play on Armor, MainGun, Defenders and Drones\n(each capped at its top; 0,0,0,0 is a fresh "
     "hangar)",
     nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         std::array<int, 4> levels{};
         std::size_t from = 0;
         for (std::size_t i = 0; i < levels.size(); ++i) {
             // The first three numbers must each end at a comma, and the fourth takes all that is
             // left. "1,2,3" fails at the third for want of a comma; "1,2,3,4,5" fails at the
             // fourth, because "4,5" is not a number.
             const std::size_t comma = i + 1 < levels.size() ? v.find(',', from) : v.size();
             std::uint64_t n;
             if (comma == std::string::npos || !ParseUnsigned(v.substr(from, comma - from), n) ||
                 n > static_cast<std::uint64_t>(RunProfile::TopTier()))
                 return "--hangar needs four whole numbers from 0 to " + std::to_string(RunProfile::TopTier()) +
                        " separated by commas, not \"" + v + "\"";
             levels[i] = static_cast<int>(n);
             from = comma + 1;
         }
         // Stored only once all four have been read, so a bad list sets no level at all.
         cl.hangar = levels;
         return "";
     }},
    {"--runs", "", "N",
     "play N level runs with the autopilot, seeds S, S+1 ... (--seed S),\neach on a fresh profile unless --data-dir is "
     "given; one line\na run (won or lost, time, what hit the ship, kills, coins,\nescapes) and a summary (win rate, "
     "median time)",
     nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         std::uint64_t n;
         // The upper limit also keeps the count well within an int.
         if (!ParseUnsigned(v, n) || n < 1 || n > 100000) return "--runs needs a whole number from 1 to 100000, not \"" + v + "\"";
         cl.runs = static_cast<int>(n);
         return "";
     }},
    {"--seed", "", "N", "seed of the gameplay random generator", nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         std::uint64_t n;
         if (!ParseUnsigned(v, n)) return "--seed needs a whole number, not \"" + v + "\"";
         cl.seed = n;
         return "";
     }},
    {"--date", "", "YYYY-MM-DD",
     "the date score tables give the run (default: today in a window,\n2026-01-01 headless, so seeded runs never depend on the day)",
     nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         if (!host::Calendar::Valid(v)) return "--date needs a date as YYYY-MM-DD, not \"" + v + "\"";
         cl.date = v;
         return "";
     }},
    {"--data-dir", "", "DIR",
     "where the preferences and achievements live\n(default: the platform's per-user data folder;\nthe "
     "STARWAKE_DATA_DIR environment variable also sets it)",
     nullptr,
     [](CommandLine& cl, const std::string& v) { return Text(v, cl.dataDir, "--data-dir needs a folder"); }},
    {"--language", "", "NAME", "use this language's string table (English, Russian, ...)", nullptr,
     [](CommandLine& cl, const std::string& v) { return Text(v, cl.language, "--language needs a language name"); }},
    {"--fullscreen", "", "", "start in fullscreen (F11 toggles it)", &CommandLine::fullscreen},
    {"--window-size", "", "WxH",
     "the window's size, and the screenshot's (default 1280x720); outside\nthe shapes 4:3 to 21:9 the play area gets bars",
     nullptr,
     [](CommandLine& cl, const std::string& v) -> std::string {
         // The split is at the first lower-case x: "1280x720" gives 1280 and 720, while
         // "1280x720x2" leaves "720x2" for the height, which is refused.
         const std::size_t x = v.find('x');
         std::uint64_t w = 0, h = 0;
         if (x == std::string::npos || !ParseUnsigned(v.substr(0, x), w) || !ParseUnsigned(v.substr(x + 1), h) ||
             w < kSmallestWindow || h < kSmallestWindow || w > kLargestWindow || h > kLargestWindow)
             return "--window-size needs WIDTHxHEIGHT, each from " + std::to_string(kSmallestWindow) + " to " +
                    std::to_string(kLargestWindow) + ", not \"" + v + "\"";
         cl.windowSize = host::ScreenSize{static_cast<int>(w), static_cast<int>(h)};
         return "";
     }},
    {"--screenshot", "", "FILE", "render one frame offscreen to a PNG and exit", nullptr,
     [](CommandLine& cl, const std::string& v) { return Text(v, cl.screenshot, "--screenshot needs a file name"); }},
    {"--at", "", "SECONDS", "game time of the screenshot's frame (default 0)", nullptr,
     [](CommandLine& cl, const std::string& v) {
         // Zero is allowed here, unlike for --seconds: it asks for the very first frame.
         return Seconds(v, cl.screenshotAt, "--at", 0, true, "a number of seconds from 0 to ");
     }},
    {"--open", "", "SECTION",
     "open a hangar section once the menu shows, as a tap on its tab\n(Upgrades, Settings, Profile, Achievements); SECTION/BUTTON then taps\nthat button of the section (Profile/BestRuns)",
     nullptr, [](CommandLine& cl, const std::string& v) { return Text(v, cl.openSection, "--open needs a section name"); }},
    {"--replay", "", "FILE",
     "play a recorded run back (headless: its timeline and whether it is the\nsame game; in a window: Space or a tap pauses, +/- or Up/Down change\nthe speed from 0.5x to 4x, Right skips to the boss, Escape or a held\npress stops)",
     nullptr, [](CommandLine& cl, const std::string& v) { return Text(v, cl.replay, "--replay needs a file name"); }},
    {"--recap", "", "FILE",
     "play the death recap of a recorded run: the last 5 s before the\nfatal hit, slowed down, its cause circled and named (with\n--screenshot: save the frame it holds on; a tap skips, Escape stops)",
     nullptr, [](CommandLine& cl, const std::string& v) { return Text(v, cl.recap, "--recap needs a file name"); }},
    {"--achievements", "", "", "list every achievement with its state and exit", &CommandLine::listAchievements},
    {"--list-content", "", "", "count the patterns, enemy ships, formations, bosses and\nachievements; list the ships, the bosses with their unlock\ndifficulties and the upgrades' fresh records; and exit",
     &CommandLine::listContent},
    {"--watch-screen", "", "", "tell the texts on the screen in windowed play too (headless runs do)",
     &CommandLine::watchScreen},
    {"--set", "", "KEY=VALUE",
     "store settings in the profile before play, by their keys and\n"
     "values, comma-separated (BulletStyle=1,GameSpeed=60,TextSize=1 ...)",
     nullptr,
     [](CommandLine& cl, const std::string& v) { return Settings(v, cl); }},
    {"--developer", "", "", "show the developer tools in the menu: the profile's coin and\ndifficulty steppers",
     &CommandLine::developer},
};

// Looks for an exact match; abbreviated names are not found. The pointer is into kOptions and
// stays valid for the whole run.
const Option* Find(std::string_view arg) {
    for (const Option& o : kOptions)
        if (o.name == arg || (!o.shortName.empty() && o.shortName == arg)) return &o;
    return nullptr;
}

}  // namespace

// `args` must not hold the program's name, as the loop starts at the first element. Callers look
// at `error` before anything else: after a bad argument the result holds only what was set up to
// there, and the checks on combinations have not run. A value option given twice keeps the later
// value, except --set, which adds to its list. --help is only a flag here and does not stop the
// parse.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Only names with two dashes are split, and at the first '=': "--set=BulletStyle=1" gives
        // the option --set and the value "BulletStyle=1". "-h=1" stays whole and is reported as
        // unknown.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Option* o = Find(arg);
        if (!o) {
            // Quotes the argument as it was typed, since `arg` may have lost its value by now.
            cl.error = "unknown option \"" + args[i] + "\"";
            return cl;
        }
        if (o->flag) {
            // Tests that a '=' was there, not what follows it, so "--headless=" is refused as
            // well.
            if (inlineValue) {
                cl.error = arg + " takes no value";
                return cl;
            }
            cl.*(o->flag) = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next argument is the value even when it starts with a dash, so "--rank -1" gets
            // the message about the range. Moving `i` on keeps the value from being read as an
            // option of its own.
            value = args[++i];
        } else {
            cl.error = arg + " needs a value";
            return cl;
        }
        if (std::string err = o->apply(cl, value); !err.empty()) {
            cl.error = err;
            return cl;
        }
    }
    // Each check below overwrites `error` instead of returning, so with several conflicts the last
    // one that applies is told: --enemy, --pattern and --tier together end with the message about
    // two labs, not the one about the tier. Options held in an optional count as given whatever
    // their value, so --at 0 without --screenshot is refused too.
    if (cl.screenshotAt && !cl.screenshot) cl.error = "--at is only meaningful with --screenshot";
    if (cl.rank && !cl.pattern) cl.error = "--rank is only meaningful with --pattern";
    // Only the pattern lab is refused: the enemy parade does take a difficulty.
    if (cl.difficulty && cl.pattern) cl.error = "--difficulty has no use in the pattern lab: it takes --rank";
    if (cl.tier && (cl.enemy || cl.pattern)) cl.error = "--tier has no use in the labs";
    if (cl.hangar && (cl.enemy || cl.pattern)) cl.error = "--hangar has no use in the labs";
    if (cl.hangar && cl.tier) cl.error = "--tier and --hangar both set the hangar: choose one";
    if (cl.boss && (cl.enemy || cl.pattern)) cl.error = "--boss and the labs are different scenes: choose one";
    // --boss is left out on purpose, as together with --runs it asks for real boss fights.
    if (cl.runs && (cl.enemy || cl.pattern || cl.bossPractice || cl.screenshot || cl.listAchievements))
        cl.error = "--runs plays levels: it takes no lab, practice, screenshot or list";
    if (cl.openSection && (cl.level || cl.runs || cl.boss || cl.bossPractice || cl.enemy || cl.pattern))
        cl.error = "--open opens a section of the menu: it takes no level, run, practice or lab";
    // --runs counts as headless here even without --headless. A screenshot is refused in either
    // case, because it draws at a fixed frame.
    if ((cl.frameRate || cl.frameJitter) && ((!cl.headless && !cl.runs) || cl.screenshot))
        cl.error = "--frame-rate and --frame-jitter simulate a display: they need --headless or --runs (a window keeps "
                   "to its own)";
    if (cl.replay && (cl.level || cl.runs || cl.boss || cl.bossPractice || cl.enemy || cl.pattern || cl.screenshot ||
                      cl.autopilot || cl.autopilotRam || cl.openSection || cl.difficulty || cl.tier || cl.hangar || cl.seed))
        cl.error = "--replay plays what the file holds: it takes no scene, autopilot, seed or profile of its own";
    // Unlike --replay this goes with --screenshot, but not with --at: the recap itself decides
    // which frame it holds on, and that is the one saved.
    if (cl.recap && (cl.replay || cl.level || cl.runs || cl.boss || cl.bossPractice || cl.enemy || cl.pattern ||
                     cl.autopilot || cl.autopilotRam || cl.openSection || cl.difficulty || cl.tier || cl.hangar ||
                     cl.seed || cl.screenshotAt))
        cl.error = "--recap plays what the file holds up to the fatal hit: it takes no other replay, scene, autopilot, "
                   "seed, profile or --at";
    if (cl.enemy && cl.pattern) cl.error = "--enemy and --pattern are two labs: choose one";
    return cl;
}

// Lays out two columns, the option with its value's name on the left and its help on the right.
// The boss names come from the caller, as the table does not know them; with an empty list their
// line is left out.
std::string CommandLine::Usage(const std::vector<std::string>& bosses) {
    constexpr std::size_t kHelpColumn = 20;
    std::string text = "Usage: starwake [options]\n\n";
    for (const Option& o : kOptions) {
        std::string left = o.shortName.empty() ? std::string(o.name) : std::string(o.shortName) + ", " + std::string(o.name);
        if (!o.value.empty()) left += " " + std::string(o.value);
        // Pads the left column to 20 characters, so "-h, --help" gets ten spaces. A name that
        // fills the column or more still gets one space before its help.
        left.resize(std::max(left.size() + 1, kHelpColumn), ' ');
        std::string_view help = o.help;
        // Writes one line for each "\n" in the help. The step of the loop drops the part just
        // written together with its line break; `help` is a view of its own, so the table keeps
        // its text.
        for (std::size_t nl; (nl = help.find('\n')) != std::string_view::npos; help.remove_prefix(nl + 1)) {
            text += "  " + left + std::string(help.substr(0, nl)) + "\n";
            // From the second line on the left side is blank, which lines the continuation up
            // under the first line of help.
            left.assign(kHelpColumn, ' ');
        }
        // Writes what follows the last line break, or the whole help when it has none; `left` is
        // blank by then in the first case and still holds the name in the second.
        text += "  " + left + std::string(help) + "\n";
        // The row is recognised by its name, so renaming --boss in the table means changing it
        // here too, or the list of names no longer appears.
        if (o.name == "--boss" && !bosses.empty()) {
            std::string names;
            for (const std::string& b : bosses) names += (names.empty() ? "" : ", ") + b;
            text += "  " + std::string(kHelpColumn, ' ') + "(" + names + ")\n";
        }
    }
    return text;
}
