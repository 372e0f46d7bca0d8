#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace {

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The longest stretch of game time a run or a screenshot may ask for: a week. Anything beyond
// would run for days headless (1e308 s never ends), so it is a mistake, not a wish.
constexpr double kLongestRun = 7 * 24 * 3600;
constexpr const char* kLongestRunText = "604800 (a week)";

bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
    const std::map<std::string, bool*> flags = {
        {"--help", &cl.help},         {"-h", &cl.help},
        {"--headless", &cl.headless}, {"--autopilot", &cl.autopilot},
        {"--autopilot-ram", &cl.autopilotRam},
        {"--fullscreen", &cl.fullscreen}, {"--achievements", &cl.listAchievements},
        {"--level", &cl.level},       {"--watch-screen", &cl.watchScreen},
    };
    const std::map<std::string, Setter> options = {
        {"--data-dir", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--data-dir needs a folder";
             cl.dataDir = v;
             return "";
         }},
        {"--seed", [&](const std::string& v) -> std::string {
             std::uint64_t n;
             if (!ParseUnsigned(v, n)) return "--seed needs a whole number, not \"" + v + "\"";
             cl.seed = n;
             return "";
         }},
        {"--seconds", [&](const std::string& v) -> std::string {
             double s;
             if (!ParseNumber(v, s) || s <= 0 || s > kLongestRun)
                 return std::string("--seconds needs a positive number up to ") + kLongestRunText + ", not \"" + v + "\"";
             cl.seconds = s;
             return "";
         }},
        {"--language", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--language needs a language name";
             cl.language = v;
             return "";
         }},
        {"--screenshot", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--screenshot needs a file name";
             cl.screenshot = v;
             return "";
         }},
        {"--at", [&](const std::string& v) -> std::string {
             double s;
             if (!ParseNumber(v, s) || s < 0 || s > kLongestRun)
                 return std::string("--at needs a number of seconds from 0 to ") + kLongestRunText + ", not \"" + v + "\"";
             cl.screenshotAt = s;
             return "";
         }},
        {"--pattern", [&](const std::string& v) -> std::string {
             if (v.empty()) return "--pattern needs a pattern file or name";
             cl.pattern = v;
             return "";
         }},
        {"--rank", [&](const std::string& v) -> std::string {
             double r;
             if (!ParseNumber(v, r) || r < 0 || r > 1) return "--rank needs a number from 0 to 1, not \"" + v + "\"";
             cl.rank = r;
             return "";
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            if (inlineValue) {
                cl.error = arg + " takes no value";
                return cl;
            }
            *f->second = true;
            continue;
        }
        auto o = options.find(arg);
        if (o == options.end()) {
            cl.error = "unknown option \"" + args[i] + "\"";
            return cl;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            cl.error = arg + " needs a value";
            return cl;
        }
        if (std::string err = o->second(value); !err.empty()) {
            cl.error = err;
            return cl;
        }
    }
    if (cl.screenshotAt && !cl.screenshot) cl.error = "--at is only meaningful with --screenshot";
    if (cl.rank && !cl.pattern) cl.error = "--rank is only meaningful with --pattern";
    return cl;
}

std::string CommandLine::Usage() {
    return "Usage: starwake [options]\n"
           "\n"
           "  -h, --help          show this help and exit\n"
           "  --headless          run without a window (null renderer and audio, fixed 1/60 s frames)\n"
           "  --autopilot         a bot plays through the real input path\n"
           "  --autopilot-ram     the bot flies into the enemies, so a level ends by the ship's death\n"
           "  --seconds S         stop after S seconds of game time (headless runs always stop)\n"
           "  --level             start in the level instead of the splash and the menu\n"
           "  --pattern FILE      play one BulletML document in the pattern lab (a file, or a\n"
           "                      name under assets/patterns such as Cruiser_4)\n"
           "  --rank R            the lab's starting rank, 0 to 1 (default 0.5; + and - change it)\n"
           "  --seed N            seed of the gameplay random generator\n"
           "  --data-dir DIR      where the preferences and achievements live\n"
           "                      (default: the platform's per-user data folder;\n"
           "                      the STARWAKE_DATA_DIR environment variable also sets it)\n"
           "  --language NAME     use this language's string table (English, Russian, ...)\n"
           "  --fullscreen        start in fullscreen (F11 toggles it)\n"
           "  --screenshot FILE   render one frame offscreen to a PNG and exit\n"
           "  --at SECONDS        game time of the screenshot's frame (default 0)\n"
           "  --achievements      list every achievement with its state and exit\n"
           "  --watch-screen      tell the texts on the screen in windowed play too (headless runs do)\n";
}
