#include "app/Game.hpp"

#include "app/Autopilot.hpp"
#include "app/MenuOpener.hpp"
#include "app/Backends.hpp"
#include "app/GameFrames.hpp"
#include "app/PatternLabReport.hpp"
#include "app/RunProfile.hpp"
#include "app/RunRecorder.hpp"
#include "app/RunSeries.hpp"
#include "app/ScreenWatcher.hpp"
#include "app/Timeline.hpp"
#include "app/replay/ContentHash.hpp"
#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayPlayer.hpp"
#include "app/replay/ReplayRecorder.hpp"
#include "app/replay/ReplayShelf.hpp"
#include "app/replay/ReplayViewer.hpp"
#include "app/replay/RunReplayDesk.hpp"
#include "constants/Resources.hpp"
#include "constants/Scenes.hpp"
#include "content/AchievementIds.hpp"
#include "content/BossFightScene.hpp"
#include "content/BossTestScene.hpp"
#include "content/Content.hpp"
#include "content/EnemyParadeScene.hpp"
#include "content/EnemyShips.hpp"
#include "content/Formations.hpp"
#include "content/PatternLabScene.hpp"
#include "content/SettingsTable.hpp"
#include "core/DeveloperTools.hpp"
#include "core/PrefsManager.hpp"
#include "platform/time/Calendar.hpp"
#include "core/Upgrade.hpp"
#include "localisation/Localisation.hpp"
#include "menu/LanguageChoice.hpp"
#include "bosses/Boss.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/SdlHaptics.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/FrameDriver.hpp"
#include "platform/engine/PrefsSaver.hpp"
#include "platform/engine/ScopedService.hpp"
#include "platform/engine/ScopedSystem.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/DataFolder.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/prefs/PosixFileSystem.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/TickInterpolation.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/ReadTemplate.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "platform/ui/FocusNavigation.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "services/Achievements.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The --language name as the game spells it ("russian" gives "Russian"); empty, after one
/// warning that lists the languages with a string table, when it names no language.
std::string LanguageOverride(const std::string& asked) {
    const Languages language = LanguageFromName(asked);
    if (language != Languages::Unknown && language != Languages::Undefined) return std::string(LanguageName(language));
    std::string known;
    for (Languages l : Localisation::TableLanguages()) known += (known.empty() ? "" : ", ") + std::string(LanguageName(l));
    host::Log::Warning("--language \"" + asked + "\" is no language the game knows; it speaks " + known +
                       "; the device's language is used");
    return "";
}

int ListAchievements(const host::LocalGameServices& services, std::FILE* out) {
    Achievements names;
    names.SetIdentifiers(AchievementIdentifiers());
    for (int i = 0; i < Achievements::COUNT; ++i) {
        auto a = static_cast<Achievement>(i);
        const std::string& id = names.Identifier(a);
        std::string state = "locked";
        for (const auto& u : services.Unlocked())
            if (u.id == id) state = "unlocked " + u.time;
        std::fprintf(out, "%-22s %-28s %s\n", std::string(Achievements::Name(a)).c_str(), id.c_str(), state.c_str());
    }
    return 0;
}

/// Runs the game's frames without drawing them until `at` seconds of game time, then draws the
/// frame there and writes it to `file`. A game paused on the way is given 10 seconds more.
int Screenshot(host::Engine& engine, host::DrawPass& draw, const host::RenderBackend& render,
               const std::filesystem::path& file, double at, float frame, Timeline& timeline) {
    const host::Clock& clock = engine.clock();
    while (!engine.quitRequested() && clock.time + frame <= at + 1e-9 && clock.realTime < at + 10) engine.Frame(frame);
    engine.AddSystem(&draw);
    engine.Frame(frame);
    engine.RemoveSystem(&draw);
    host::PixelImage image;
    if (!render.ReadPixels(image) || !host::PngFile::Save(image, file)) return 1;
    timeline.Say("screenshot of the frame at " + std::to_string(clock.time) + " s saved to " + file.string());
    return 0;
}

/// The profile's store and the game services: in the data folder when there is one; without
/// one nothing persists, but the game still runs.
struct Saves {
    std::unique_ptr<host::PrefsStore> prefs;
    std::unique_ptr<host::GameServices> services;
    host::LocalGameServices* local = nullptr;  // the services, when they keep their file
    std::optional<std::filesystem::path> folder;  // where they are kept, when anywhere
};

/// The settings of --set, into the engine's bound profile, each through its row as the window
/// stores it (the parser took only keys of the table and values they hold).
void StoreSettings(PrefsManager& profile, const CommandLine& cl) {
    for (const auto& [key, value] : cl.settings)
        for (const content::SettingRowSpec& row : content::SettingsTable())
            if (row.option.key == key) {
                if (row.apply)
                    row.apply(profile, value);
                else
                    profile.SetOption(row.option, value);
            }
}

Saves OpenSaves(const std::optional<std::filesystem::path>& dataDir) {
    Saves saves;
    if (std::optional<std::filesystem::path> folder = host::DataFolder::Resolve(dataDir)) {
        saves.folder = folder;
        saves.prefs = std::make_unique<host::FilePrefsStore>(*folder);
        // STARWAKE_USER_NAME, when set, replaces the operating system's user name at sign-in.
        const char* userName = std::getenv("STARWAKE_USER_NAME");
        auto local = std::make_unique<host::LocalGameServices>(*folder, userName ? userName : "");
        saves.local = local.get();
        saves.services = std::move(local);
    } else {
        host::Log::Warning("no usable data folder: progress and settings will not be kept");
        saves.prefs = std::make_unique<host::MemoryPrefsStore>();
        saves.services = std::make_unique<host::MemoryGameServices>();
    }
    return saves;
}

/// The engine's profile and the achievements report to the saves while this lives.
class SavesBinding {
public:
    SavesBinding(host::Engine& engine, const Saves& saves)
        : profile_(engine.Service<PrefsManager>()), achievements_(engine.Service<Achievements>()) {
        profile_.Bind(saves.prefs.get());
        achievements_.SetIdentifiers(AchievementIdentifiers());
        achievements_.Bind(saves.services.get());
    }
    ~SavesBinding() {
        profile_.Bind(nullptr);
        achievements_.Bind(nullptr);
    }
    SavesBinding(const SavesBinding&) = delete;
    SavesBinding& operator=(const SavesBinding&) = delete;

private:
    PrefsManager& profile_;
    Achievements& achievements_;
};

/// Without a window there is no one at a browser: while this lives the timeline tells of the
/// web pages the game opens instead.
class UrlsToTimeline {
public:
    UrlsToTimeline(host::Engine& engine, Timeline& timeline)
        : opener_([&timeline](const std::string& url) {
              timeline.Say("opens the web page " + url);
              return true;
          }),
          on_(engine, &opener_) {}
    UrlsToTimeline(const UrlsToTimeline&) = delete;
    UrlsToTimeline& operator=(const UrlsToTimeline&) = delete;

private:
    host::Device::UrlOpener opener_;
    host::ScopedService<host::Device::UrlOpener> on_;
};

/// The back ends the command line asks for: offscreen for a screenshot, a window where there is
/// a display, else headless, where the autopilot plays (`autopilotOn`, with the reason in
/// `noWindow`). Null only when a screenshot cannot be drawn (the reason is in the log).
std::unique_ptr<Backends> ChooseBackends(const CommandLine& cl, host::Engine& engine, bool& autopilotOn,
                                         std::string& noWindow) {
    const host::ScreenSize size = cl.windowSize.value_or(Game::kScreenshotSize);
    if (cl.screenshot) return MakeOffscreenBackends(engine, Game::kHeadlessFrame, size);
    std::unique_ptr<Backends> backends;
    if (!cl.headless) {
        backends = MakeWindowBackends(size, cl.fullscreen, !cl.unpaced, noWindow);
        if (!backends) autopilotOn = true;
    }
    if (!backends) {
        SimulatedDisplay display;
        display.rate = cl.frameRate.value_or(60);
        display.jitter = cl.frameJitter;
        display.jitterSeed = static_cast<std::uint32_t>(cl.seed.value_or(1) * 2654435761u) ^ 0x5bd1e995u;
        backends = MakeHeadlessBackends(engine, display);
    }
    return backends;
}

/// The templates of the enemy parade, when it flies.
using ParadeTemplates = std::optional<std::vector<std::string>>;

/// The pattern lab, the enemy parade, the level, the boss practice, or the splash that opens the game.
void LoadFirstScene(host::Engine& engine, const CommandLine& cl, const std::optional<PatternLabSettings>& lab,
                    const ParadeTemplates& parade, Timeline& timeline) {
    if (lab) {
        engine.RegisterScene(std::string(content::kPatternLabScene),
                             [settings = *lab](host::Scene& scene) { BuildPatternLabScene(scene, settings); });
        engine.LoadScene(content::kPatternLabScene);
    } else if (parade) {
        EnemyParadeSettings settings{*parade, [&timeline](std::string_view line) { timeline.Say(line); }};
        engine.RegisterScene(std::string(content::kEnemyParadeScene),
                             [settings](host::Scene& scene) { BuildEnemyParadeScene(scene, settings); });
        engine.LoadScene(content::kEnemyParadeScene);
    } else if (cl.boss && cl.runs) {
        engine.RegisterScene(std::string(content::kBossRunScene),
                             [boss = *cl.boss](host::Scene& scene) { BuildBossRunScene(scene, boss); });
        engine.LoadScene(content::kBossRunScene);
    } else if (cl.boss) {
        BossFightSettings settings{*cl.boss, [&timeline](std::string_view line) { timeline.Say(line); }};
        engine.RegisterScene(std::string(content::kBossFightScene),
                             [settings](host::Scene& scene) { BuildBossFightScene(scene, settings); });
        engine.LoadScene(content::kBossFightScene);
    } else if (cl.level) {
        engine.LoadScene(k::Scenes::SCENE___TEST);
    } else if (cl.bossPractice) {
        engine.LoadScene(k::Scenes::SCENE___BOSS_TEST);
    } else {
        engine.LoadScene(0);
    }
}

/// A replay to play back: the whole run, or its death recap; in a window of the command line's
/// choosing, or in `window`, borrowed from the game that watches its own run.
struct Playback {
    const Replay& replay;
    bool recap = false;
    Backends* window = nullptr;
};

/// A game's window lent to a playback: its render, input and frames; no sound (the game's own
/// goes on under it).
class BorrowedWindow : public Backends {
public:
    explicit BorrowedWindow(Backends& window) : window_(window) {}
    host::RenderBackend& render() override { return window_.render(); }
    host::AudioBackend& audio() override { return silence_; }
    void AddInput(host::InputSystem& input) override { window_.AddInput(input); }
    float NextFrameDelta(bool drew) override { return window_.NextFrameDelta(drew); }
    bool shown() const override { return window_.shown(); }
    bool headless() const override { return window_.headless(); }

private:
    Backends& window_;
    host::NullAudioBackend silence_;
};

int PlayBack(const CommandLine& cl, std::FILE* out, const Playback& playback, const Game::Driver& drive = {});

/// Builds the engine with its back ends and systems, plays, and takes it all down again. Runs
/// are recorded into the replays of `keepReplaysIn` when given; with `playback`, the engine
/// plays that back instead.
int RunEngine(const CommandLine& cl, std::FILE* out, const std::optional<PatternLabSettings>& lab,
              const ParadeTemplates& parade, const Saves& saves,
              const std::function<void(host::Engine& engine)>& prepare, RunOutcome* outcome = nullptr,
              const std::optional<std::filesystem::path>& keepReplaysIn = {}, const Playback* playback = nullptr,
              const Game::Driver& drive = {}) {
    const Replay* replay = playback ? &playback->replay : nullptr;
    const bool recap = playback && playback->recap;
    host::Engine engine;
    SavesBinding bound(engine, saves);
    prepare(engine);
    host::PrefsStore& prefs = *saves.prefs;
    const auto seed = static_cast<std::uint32_t>(cl.seed.value_or(1) ^ (cl.seed.value_or(1) >> 32));
    host::Random random(seed);
    host::VisualRandom visualRandom(seed ^ 0x9e3779b9u);
    host::ScopedService<host::Random> randomOn(engine, &random);
    host::ScopedService<host::VisualRandom> visualRandomOn(engine, &visualRandom);
    DeveloperTools developer{cl.developer};
    host::ScopedService<DeveloperTools> developerOn(engine, &developer);

    bool autopilotOn = !replay && (cl.autopilot || cl.autopilotRam);
    std::string noWindow;
    std::unique_ptr<Backends> backends = playback && playback->window
                                             ? std::make_unique<BorrowedWindow>(*playback->window)
                                             : ChooseBackends(cl, engine, autopilotOn, noWindow);
    if (!backends) return 1;
    // A headless run is a seed and a profile: the day it runs on must not show in it.
    if (cl.date)
        engine.Service<host::Calendar>().Fix(*cl.date);
    else if (backends->headless())
        engine.Service<host::Calendar>().Fix(host::Calendar::kFixedDate);
    ReplayViewer* viewer = nullptr;
    if (replay && (recap || !backends->headless())) {
        auto window = std::make_unique<ReplayViewer>(std::move(backends), engine);
        viewer = window.get();
        if (recap) viewer->Recap(replay->fatalTick);
        backends = std::move(window);
    }
    host::ScopedService<host::RenderBackend> renderOn(engine, &backends->render());
    host::ScopedService<host::AudioBackend> audioOn(engine, &backends->audio());
    // Vibration where the player holds a device that rumbles (never in headless runs).
    std::unique_ptr<host::SdlHaptics> haptics;
    if (!backends->headless() && !(playback && playback->window)) haptics = std::make_unique<host::SdlHaptics>();
    host::ScopedService<host::Haptics> hapticsOn(engine, haptics.get());

    // Engine systems run in the order they are bound here at the start and the end of each
    // frame, and are taken off in the reverse order.
    host::InputSystem input(engine);
    if (!replay) backends->AddInput(input);
    Autopilot autopilot;
    autopilot.ram = cl.autopilotRam;
    if (autopilotOn) input.AddBackend(&autopilot);
    host::PointerEvents taps;
    host::ScopedSystem tapsOn(engine, taps);
    host::FocusNavigation menuKeys;
    host::ScopedSystem menuKeysOn(engine, menuKeys);
    host::DrawPass draw(backends->render());
    // Notes where things stand at each tick, to draw between ticks (a screenshot draws its own frame).
    host::TickInterpolation between(draw);
    std::optional<host::ScopedSystem> betweenOn;
    if (!cl.screenshot) betweenOn.emplace(engine, between);
    host::PrefsSaver saver(prefs);
    host::ScopedSystem saverOn(engine, saver);
    std::optional<MenuOpener> opener;
    std::optional<host::ScopedSystem> openerOn;
    if (cl.openSection) openerOn.emplace(engine, opener.emplace(*cl.openSection));

    RegisterContent(engine);
    if (cl.boss) {
        const std::vector<std::string> bosses = engine.templates().NamesOfKind(content::kBossKind);
        if (std::find(bosses.begin(), bosses.end(), *cl.boss) == bosses.end()) {
            std::fprintf(stderr, "starwake: \"%s\" is not a boss template\n", cl.boss->c_str());
            return 2;
        }
    }
    Timeline timeline(engine, out);
    // Last of the input back ends, so it keeps what they all fed.
    std::optional<ReplayRecorder> recorder;
    std::optional<host::ScopedSystem> recorderOn;
    std::optional<ReplayShelf> shelf;
    if (keepReplaysIn && !replay && !lab && !parade && !cl.screenshot) {
        shelf.emplace(*keepReplaysIn, host::PosixFileSystem::Instance());
        recorder.emplace(engine, prefs, backends->render(), cl.seed.value_or(1), ContentHash::Compute(engine.templates()),
                         [&shelf](Replay&& run) { shelf->Keep(run); });
        recorderOn.emplace(engine, *recorder);
        input.AddBackend(&*recorder);
    }
    std::optional<ReplayPlayer> player;
    std::optional<host::ScopedSystem> playerOn;
    if (replay) {
        player.emplace(*replay, [&backends](host::ScreenSize size) { backends->SetScreenSize(size); },
                       [&timeline](const std::string& line) { timeline.Say(line); });
        playerOn.emplace(engine, *player);
        input.AddBackend(&*player);
        if (viewer) viewer->Watch(&*player);
        if (viewer) viewer->Tell([&timeline](const std::string& line) { timeline.Say(line); });
    }
    // The outro's replay buttons: in a playback they show nothing; in a game, the run so far,
    // played in this window between two of the game's frames.
    PlaybackReplays inPlayback;
    std::optional<RunReplayDesk> desk;
#if defined(__EMSCRIPTEN__)
    // A page shows frames only between two of its calls: a replay played inside one is never seen.
    constexpr bool kWatchInside = false;
#else
    constexpr bool kWatchInside = true;
#endif
    if (!replay)
        desk.emplace(engine, kWatchInside && recorder ? &*recorder : nullptr, [&](const Replay& run, RunReplays::Show what) {
            CommandLine watch;
            watch.seed = run.header.seed;
            watch.date = cl.date;
            watch.developer = cl.developer;
            watch.headless = backends->headless();
            PlayBack(watch, out, Playback{run, what == RunReplays::Show::Recap, backends.get()},
                     [](host::FrameLoop& frames) { host::RunToEnd(frames); });
        });
    host::ScopedService<RunReplays> replaysOn(engine, desk ? static_cast<RunReplays*>(&*desk) : &inPlayback);
    ScreenWatcher screen(timeline);
    screen.watchTexts = backends->headless() || cl.watchScreen;
    std::optional<host::ScopedSystem> screenOn;
    if (!lab && !parade) screenOn.emplace(engine, screen);  // the lab's readouts change every frame; it reports itself
    std::optional<PatternLabReport> labReport;
    std::optional<host::ScopedSystem> labReportOn;
    if (lab) labReportOn.emplace(engine, labReport.emplace(timeline));
    if (!noWindow.empty()) timeline.Say(noWindow + ": running headless with the autopilot");
    std::optional<UrlsToTimeline> urls;
    if (backends->headless()) urls.emplace(engine, timeline);

    std::optional<RunRecorder> account;
    const bool bossRun = outcome && cl.boss;
    if (outcome) account.emplace(engine, bossRun);
    if (player)
        player->Start(engine);
    else
        LoadFirstScene(engine, cl, lab, parade, timeline);
    int exitCode = 0;
    if (cl.screenshot && !recap) {
        exitCode = Screenshot(engine, draw, backends->render(), *cl.screenshot, cl.screenshotAt.value_or(0),
                              Game::kHeadlessFrame, timeline);
    } else {
        const double seconds = cl.seconds.value_or(bossRun   ? Game::kLongestBossFight
                                                   : outcome ? Game::kLongestLevel
                                                             : Game::kDefaultHeadlessSeconds);
        // A boss run's limit is on the fight, which starts once the intro is over.
        const auto timeLeft = [&] {
            if (bossRun) return account->outcome().seconds < seconds && engine.clock().time < seconds + Game::kLongestBossLead;
            return engine.clock().time < seconds;
        };
        GameFrames frames(engine, *backends, between, [&] {
            return !engine.quitRequested() && (player || (!backends->headless() && !cl.seconds) ? true : timeLeft()) &&
                   !(account && account->settled()) && !(player && player->over());
        });
        if (desk) frames.SetDetour([&desk] { return desk->RunPending(); });
        if (drive)
            drive(frames);
        else
            host::DriveFrames(frames);  // on the web, this never returns: the page calls the frames
        host::Log::Info(frames.Summary());
        // A recap's screenshot is the frame it held on.
        if (cl.screenshot) {
            host::PixelImage image;
            if (!backends->render().ReadPixels(image) || !host::PngFile::Save(image, *cl.screenshot)) exitCode = 1;
            else timeline.Say("screenshot of the recap's last frame saved to " + cl.screenshot->string());
        }
    }
    if (recorder) recorder->Finish(engine);
    if (account) *outcome = account->outcome();
    if (player && player->departure()) exitCode = 1;
    timeline.Say("run over");
    urls.reset();
    // Every component goes while the systems and back ends it may reach are still bound.
    if (engine.scene()) engine.scene()->Unload();
    return exitCode;
}

/// A fresh folder for one run's profile, removed with everything in it when this goes.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "starwake-run-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// `--runs N`: N seeded level runs with the autopilot, one line each, then the summary. Each
/// run plays a fresh profile in a folder of its own unless --data-dir names one.
int PlayRuns(const CommandLine& cl, std::FILE* out) {
    std::optional<double> difficulty = cl.difficulty;
    if (cl.boss) {
        std::optional<float> unlock;
        for (const auto& [name, from] : Game::BossUnlocks())
            if (name == *cl.boss) unlock = from;
        if (!unlock) {
            std::fprintf(stderr, "starwake: \"%s\" is not a boss template\n", cl.boss->c_str());
            return 2;
        }
        // A player first meets a boss at its unlock difficulty, and never below the fresh 0.01.
        const float first = std::max(*unlock, 0.01f);
        if (!difficulty) difficulty = first;
        if (static_cast<float>(*difficulty) < *unlock) {
            std::fprintf(stderr, "starwake: the %s comes from difficulty %.2f on, not at %.2f\n", cl.boss->c_str(),
                         static_cast<double>(*unlock), *difficulty);
            return 2;
        }
    }
    std::FILE* quiet = std::fopen("/dev/null", "w");
    if (!quiet) return 1;
    std::vector<RunOutcome> runs;
    const std::uint64_t firstSeed = cl.seed.value_or(1);
    for (int i = 0; i < *cl.runs; ++i) {
        CommandLine run = cl;
        run.seed = firstSeed + static_cast<std::uint64_t>(i);
        run.headless = run.autopilot = run.level = true;
        std::optional<ScratchFolder> scratch;
        if (!cl.dataDir) {
            scratch.emplace();
            if (scratch->path().empty()) {
                std::fprintf(stderr, "starwake: no temporary folder for the run's profile\n");
                std::fclose(quiet);
                return 1;
            }
            run.dataDir = scratch->path();
        }
        Saves saves = OpenSaves(run.dataDir);
        const auto prepare = [&](host::Engine& engine) {
            PrefsManager& profile = engine.Service<PrefsManager>();
            StoreSettings(profile, cl);
            RunProfile::Apply(profile, difficulty ? std::optional<float>(static_cast<float>(*difficulty)) : std::nullopt,
                              cl.tier, cl.hangar);
        };
        RunOutcome outcome;
        RunEngine(run, quiet, std::nullopt, std::nullopt, saves, prepare, &outcome, saves.folder);
        saves.prefs->Flush();
        runs.push_back(outcome);
        std::fprintf(out, "%s\n", RunSeries::Line(i + 1, *run.seed, outcome).c_str());
        std::fflush(out);
    }
    std::fclose(quiet);
    const double at = difficulty.value_or(runs.empty() ? 0.01 : runs.front().difficulty);
    const std::string summary =
        cl.hangar ? RunSeries::Summary(runs, at,
                                       "hangar " + std::to_string((*cl.hangar)[0]) + "," + std::to_string((*cl.hangar)[1]) +
                                           "," + std::to_string((*cl.hangar)[2]) + "," + std::to_string((*cl.hangar)[3]))
                  : RunSeries::Summary(runs, at, cl.tier);
    std::fprintf(out, "%s\n", summary.c_str());
    return 0;
}

/// Reads the replay file at `path` and checks that this game can play it; nothing (after an
/// error in the log that names the file and what is wrong with it) when it cannot.
std::optional<Replay> ReadReplay(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::string bytes;
    if (std::error_code ec = host::PosixFileSystem::ReadRegularFile(path, ReplayFile::kMostBytes, bytes)) {
        host::Log::Error("replay " + file + " cannot be read: " +
                         (ec == std::errc::file_too_large ? "it is larger than the " + std::to_string(ReplayFile::kMostBytes) +
                                                                " bytes a replay may have"
                                                          : ec.message()));
        return std::nullopt;
    }
    Replay replay;
    if (auto error = ReplayFile::Decode(bytes, replay)) {
        host::Log::Error("replay " + file + " at byte " + std::to_string(error->offset) + ": " + error->message);
        return std::nullopt;
    }
    host::Engine probe;  // only its template registry
    RegisterContent(probe);
    if (auto why = ReplayFile::Refusal(replay.header, ContentHash::Compute(probe.templates()))) {
        host::Log::Error("replay " + file + " is refused: " + *why);
        return std::nullopt;
    }
    return replay;
}

/// Plays a replay on the profile it was recorded from, kept in memory: the player's profile,
/// achievements and score tables stay as they are, whatever the playback does.
int PlayBack(const CommandLine& cl, std::FILE* out, const Playback& playback, const Game::Driver& drive) {
    const Replay& replay = playback.replay;
    Saves saves;
    auto prefs = std::make_unique<host::MemoryPrefsStore>();
    host::FilePrefsStore::Values profile;
    host::FilePrefsStore::Decode(replay.header.profile, profile);  // checked by ReplayFile::Decode
    for (const auto& [key, value] : profile) {
        if (const int* i = std::get_if<int>(&value)) prefs->SetInt(key, *i);
        if (const float* f = std::get_if<float>(&value)) prefs->SetFloat(key, *f);
        if (const std::string* t = std::get_if<std::string>(&value)) prefs->SetString(key, *t);
    }
    auto services = std::make_unique<host::MemoryGameServices>();
    for (const std::string& id : replay.header.achievements) services->ReportProgress(id, 100, {});
    saves.prefs = std::move(prefs);
    saves.services = std::move(services);
    std::vector<Achievement> unshown;
    for (const std::string& name : replay.header.unshown)
        if (Achievement a{}; Achievements::FromName(name, a)) unshown.push_back(a);
    // After the saves are bound: binding forgets the unshown unlocks.
    const auto prepare = [&unshown](host::Engine& engine) { engine.Service<Achievements>().RestoreUnshown(unshown); };
    CommandLine run = cl;
    run.seed = replay.header.seed;
    // A window as large as the recording's screen, so the game lays itself out as it did.
    if (!run.windowSize) run.windowSize = replay.header.start.screen;
    return RunEngine(run, out, std::nullopt, std::nullopt, saves, prepare, nullptr, std::nullopt, &playback, drive);
}

/// `--replay FILE` and `--recap FILE`: reads the replay, refuses one that is damaged or of other
/// content, and plays it (or its death recap) back.
int PlayReplayFile(const CommandLine& cl, std::FILE* out) {
    const std::filesystem::path& path = cl.recap ? *cl.recap : *cl.replay;
    std::optional<Replay> replay = ReadReplay(path);
    if (!replay) return 2;
    if (cl.recap && replay->fatalTick == 0) {
        host::Log::Error("replay " + path.string() + " has no death to recap: its ship was not destroyed");
        return 2;
    }
    return PlayBack(cl, out, Playback{*replay, cl.recap.has_value()});
}

/// `--list-content`: a line a boss template ("boss Skull unlocks at 0.15") and a line an
/// upgrade's fresh record ("upgrade Armor level 3 of 10, costs 50 x 5 x (level + 1)"), for
/// tools such as the balance harness.
int ListContent(std::FILE* out) {
    std::fprintf(out, "patterns %zu (assets/patterns)\n", k::Resources::PATTERNS.size());
    const std::vector<content::EnemyShipEntry> ships = content::EnemyShips();
    std::fprintf(out, "enemy ships %zu", ships.size());
    const char* separator = ": ";
    for (const content::EnemyShipEntry& ship : ships) {
        std::fprintf(out, "%s%s", separator, std::string(ship.spec->name).c_str());
        separator = ", ";
    }
    std::fprintf(out, "\nformations %zu\n", content::Formations().size());
    std::fprintf(out, "bosses %zu\nachievements %d\n", Game::BossUnlocks().size(), Achievements::COUNT);
    for (const auto& [name, unlock] : Game::BossUnlocks())
        std::fprintf(out, "boss %s unlocks at %.2f\n", name.c_str(), static_cast<double>(unlock));
    for (Upgrade::Type type : Upgrade::kTypes) {
        const Upgrade::Record seed = Upgrade::SeedOf(type);
        std::fprintf(out, "upgrade %s level %d of %d, costs %d x %d x (level + 1)\n",
                     std::string(Upgrade::NameOf(type)).c_str(), seed.currentLevel, seed.maxLevel, seed.startingCost,
                     seed.upgradeCostMultiplier);
    }
    return 0;
}

}  // namespace

int Game::Run(const CommandLine& cl, std::FILE* out, const Driver& drive) {
    if (cl.language) host::Device::SetLanguageOverride(LanguageOverride(*cl.language));

    if (cl.listContent) return ListContent(out);
    if (cl.runs) return PlayRuns(cl, out);
    if (cl.replay || cl.recap) return PlayReplayFile(cl, out);
    Saves saves = OpenSaves(cl.dataDir);
    if (cl.listAchievements) return saves.local ? ListAchievements(*saves.local, out) : 1;
    std::optional<PatternLabSettings> lab;
    if (cl.pattern) {
        lab = FindLabPattern(*cl.pattern);
        if (!lab) {
            std::fprintf(stderr, "starwake: \"%s\" is neither a file nor a pattern under assets/patterns\n",
                         cl.pattern->c_str());
            return 2;  // a bad value on the command line, as the parser's own faults
        }
        if (cl.rank) lab->rank = static_cast<float>(*cl.rank);
    }
    ParadeTemplates parade;
    if (cl.enemy) {
        parade = FindParadeTemplates(*cl.enemy);
        if (!parade) {
            std::fprintf(stderr, "starwake: \"%s\" is not an enemy template (or all)\n", cl.enemy->c_str());
            return 2;
        }
        // The parade flies at its own difficulty on a profile of its own: the player's stays as it is.
        saves.prefs = std::make_unique<host::MemoryPrefsStore>();
        saves.services = std::make_unique<host::MemoryGameServices>();
        saves.local = nullptr;
    }
    const auto prepare = [&](host::Engine& engine) {
        PrefsManager& profile = engine.Service<PrefsManager>();
        StoreSettings(profile, cl);
        // The language chosen in the settings, unless the command line names one.
        if (!cl.language && LanguageChoice::UseStored(profile)) Localisation::LoadLanguage();
        LanguageChoice::TellPage();
        if (parade)
            profile.SetDifficulty(static_cast<float>(cl.difficulty.value_or(0.01)));
        else if (cl.difficulty || cl.tier || cl.hangar)
            RunProfile::Apply(profile, cl.difficulty ? std::optional<float>(static_cast<float>(*cl.difficulty)) : std::nullopt,
                              cl.tier, cl.hangar);
    };
    int exitCode =
        RunEngine(cl, out, lab, parade, saves, prepare, nullptr, parade ? std::nullopt : saves.folder, nullptr, drive);
    if (!saves.prefs->Flush()) exitCode = 1;
    return exitCode;
}

std::vector<std::string> Game::BossNames() {
    host::Engine engine;  // only its template registry: nothing is loaded or drawn
    RegisterContent(engine);
    return engine.templates().NamesOfKind(content::kBossKind);
}

std::vector<std::pair<std::string, float>> Game::BossUnlocks() {
    host::Engine engine;
    RegisterContent(engine);
    // A scene of its own to build each template in, inactive, and read its Boss.
    host::Scene scene(engine, engine.clock(), engine.templates(), "(boss unlocks)");
    std::vector<std::pair<std::string, float>> out;
    for (const std::string& name : engine.templates().NamesOfKind(content::kBossKind))
        if (auto unlock = host::ReadTemplate<Boss>(scene, name, [](const Boss& b) { return b.unlockDifficulty; }))
            out.emplace_back(name, *unlock);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}
