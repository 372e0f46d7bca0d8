#include "app/Game.hpp"

#include "app/Autopilot.hpp"
#include "app/Backends.hpp"
#include "app/PatternLabReport.hpp"
#include "app/ScreenWatcher.hpp"
#include "app/Timeline.hpp"
#include "constants/Scenes.hpp"
#include "content/AchievementIds.hpp"
#include "content/Content.hpp"
#include "content/PatternLabScene.hpp"
#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/SdlHaptics.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/PrefsSaver.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/DataFolder.hpp"
#include "platform/prefs/FilePrefsStore.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "platform/ui/FocusNavigation.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "services/Achievements.hpp"

#include <cstdlib>
#include <memory>
#include <string>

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
    for (int i = 0; i < Achievements::COUNT; ++i) {
        auto a = static_cast<Achievement>(i);
        const std::string& id = Achievements::Identifier(a);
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

}  // namespace

int Game::Run(const CommandLine& cl, std::FILE* out) {
    if (cl.language) host::Device::SetLanguageOverride(LanguageOverride(*cl.language));
    Achievements::SetIdentifiers(AchievementIdentifiers());

    // The profile and the achievements live in the data folder; without one nothing persists,
    // but the game still runs.
    std::optional<std::filesystem::path> folder = host::DataFolder::Resolve(cl.dataDir);
    std::unique_ptr<host::PrefsStore> prefs;
    std::unique_ptr<host::GameServices> services;
    host::LocalGameServices* local = nullptr;
    if (folder) {
        prefs = std::make_unique<host::FilePrefsStore>(*folder);
        // STARWAKE_USER_NAME, when set, replaces the operating system's user name at sign-in.
        const char* userName = std::getenv("STARWAKE_USER_NAME");
        auto l = std::make_unique<host::LocalGameServices>(*folder, userName ? userName : "");
        local = l.get();
        services = std::move(l);
    } else {
        host::Log::Warning("no usable data folder: progress and settings will not be kept");
        prefs = std::make_unique<host::MemoryPrefsStore>();
        services = std::make_unique<host::MemoryGameServices>();
    }
    if (cl.listAchievements) {
        if (!local) return 1;
        return ListAchievements(*local, out);
    }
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
    PrefsManager::Bind(prefs.get());
    Achievements::Bind(services.get());

    int exitCode = 0;
    {
        host::Engine engine;
        const auto seed = static_cast<std::uint32_t>(cl.seed.value_or(1) ^ (cl.seed.value_or(1) >> 32));
        host::Random random(seed);
        host::VisualRandom visualRandom(seed ^ 0x9e3779b9u);
        engine.Provide<host::Random>(&random);
        engine.Provide<host::VisualRandom>(&visualRandom);

        // A window where there is a display; without one the autopilot plays headless.
        std::unique_ptr<Backends> backends;
        std::string noWindow;
        bool autopilotOn = cl.autopilot || cl.autopilotRam;
        if (cl.screenshot) {
            backends = MakeOffscreenBackends(engine, kHeadlessFrame, kScreenshotSize);
            if (!backends) {  // the reason is in the log
                PrefsManager::Bind(nullptr);
                Achievements::Bind(nullptr);
                return 1;
            }
        } else if (!cl.headless) {
            backends = MakeWindowBackends(cl.fullscreen, noWindow);
            if (!backends) autopilotOn = true;
        }
        if (!backends) backends = MakeHeadlessBackends(engine, kHeadlessFrame);
        engine.Provide<host::RenderBackend>(&backends->render());
        engine.Provide<host::AudioBackend>(&backends->audio());
        // Vibration where the player holds a device that rumbles (never in headless runs).
        std::unique_ptr<host::SdlHaptics> haptics;
        if (!backends->headless()) haptics = std::make_unique<host::SdlHaptics>();
        engine.Provide<host::Haptics>(haptics.get());

        // Engine systems run in this order at the start and the end of each frame.
        host::InputSystem input(engine);
        backends->AddInput(input);
        Autopilot autopilot;
        autopilot.ram = cl.autopilotRam;
        if (autopilotOn) input.AddBackend(&autopilot);
        host::PointerEvents taps;
        engine.AddSystem(&taps);
        host::FocusNavigation menuKeys;
        engine.AddSystem(&menuKeys);
        host::DrawPass draw(backends->render());
        if (!cl.screenshot) engine.AddSystem(&draw);  // a screenshot draws only its own frame
        host::PrefsSaver saver(*prefs);
        engine.AddSystem(&saver);

        RegisterContent(engine);
        Timeline timeline(engine.clock(), out);
        ScreenWatcher screen(timeline);
        screen.watchTexts = backends->headless() || cl.watchScreen;
        if (!lab) engine.AddSystem(&screen);  // the lab's readouts change every frame; it reports itself
        if (!noWindow.empty()) timeline.Say(noWindow + ": running headless with the autopilot");
        // Without a window there is no one at a browser: the timeline tells of the page instead.
        if (backends->headless())
            host::Device::SetUrlOpener([&timeline](const std::string& url) {
                timeline.Say("opens the web page " + url);
                return true;
            });
        const double seconds = cl.seconds.value_or(kDefaultHeadlessSeconds);
        std::optional<PatternLabReport> labReport;
        if (lab) {
            engine.AddSystem(&labReport.emplace(timeline));
            engine.RegisterScene(std::string(content::kPatternLabScene),
                                 [settings = *lab](host::Scene& scene) { BuildPatternLabScene(scene, settings); });
            engine.LoadScene(content::kPatternLabScene);
        } else if (cl.level)
            engine.LoadScene(k::Scenes::SCENE___TEST);
        else
            engine.LoadScene(0);  // the splash opens the game
        if (cl.screenshot) {
            exitCode = Screenshot(engine, draw, backends->render(), *cl.screenshot, cl.screenshotAt.value_or(0),
                                  kHeadlessFrame, timeline);
        } else {
            while (!engine.quitRequested() && (!backends->headless() && !cl.seconds ? true : engine.clock().time < seconds))
                engine.Frame(backends->NextFrameDelta());
        }
        timeline.Say("run over");
        host::Device::SetUrlOpener({});
        if (engine.scene()) engine.scene()->Unload();
        if (labReport) engine.RemoveSystem(&*labReport);
        engine.RemoveSystem(&screen);
        engine.RemoveSystem(&saver);
        engine.RemoveSystem(&draw);
        engine.RemoveSystem(&menuKeys);
        engine.RemoveSystem(&taps);
        engine.Provide<host::AudioBackend>(nullptr);
        engine.Provide<host::Haptics>(nullptr);
        engine.Provide<host::RenderBackend>(nullptr);
    }
    if (!prefs->Flush()) exitCode = 1;
    PrefsManager::Bind(nullptr);
    Achievements::Bind(nullptr);
    return exitCode;
}
