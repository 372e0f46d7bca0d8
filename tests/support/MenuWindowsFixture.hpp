#pragma once
// The interface fixture with the menu's windows: Show(window) loads a scene holding a canvas,
// that window centred on it (its question dialogs over it), a music source and a sound-effect
// source that follow the switches, and the null audio back end. The developer tools are off
// until a test sets `developer.enabled` before Show.
#include "content/AudioSources.hpp"
#include "content/MenuWindows.hpp"
#include "core/DeveloperTools.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/ui/Text.hpp"
#include "content/UiParts.hpp"
#include "support/InterfaceFixture.hpp"

#include <string>
#include <string_view>

namespace testing_support {

class MenuWindowsFixture : public InterfaceFixture {
protected:
    enum class Window { Settings, Profile, Upgrades, Achievements };

    MenuWindowsFixture() {
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<DeveloperTools>(&developer);
        engine.RegisterScene("Scene - Splash", [](host::Scene&) {});
        for (Window w : {Window::Settings, Window::Profile, Window::Upgrades, Window::Achievements})
            engine.RegisterScene(SceneName(w), [this, w](host::Scene& s) { Build(s, w); });
    }
    ~MenuWindowsFixture() override {
        if (engine.scene()) engine.scene()->Unload();
        engine.Provide<host::AudioBackend>(nullptr);
        engine.Provide<DeveloperTools>(nullptr);
    }

    static std::string SceneName(Window w) {
        switch (w) {
        case Window::Settings: return "Settings";
        case Window::Profile: return "Profile";
        case Window::Upgrades: return "Upgrades";
        case Window::Achievements: return "Achievements";
        }
        return {};
    }
    /// Loads the window's scene and runs its first frames.
    void Show(Window w) {
        engine.LoadScene(SceneName(w));
        Frames(2);
    }

    /// The entity at `path` ("Row_Music/Button_On") below the window's root.
    host::Entity& Part(std::string_view path) {
        host::Entity* e = window->FindChild(path);
        if (!e) ADD_FAILURE() << "no " << path;
        return e ? *e : *window;
    }
    host::Text& TextOf(std::string_view path) { return *Part(path).Get<host::Text>(); }
    void TapPart(std::string_view path) { Tap(Part(path)); }

    host::NullAudioBackend audio{&engine.clock()};
    DeveloperTools developer;
    host::Entity* window = nullptr;
    host::AudioSource* music = nullptr;
    host::AudioSource* effect = nullptr;

private:
    void Build(host::Scene& s, Window w) {
        host::Entity& canvas = content::ui::ScreenCanvas(s, "Canvas_Menu", 0);
        switch (w) {
        case Window::Settings: window = &BuildSettingsWindow(s, canvas, canvas); break;
        case Window::Profile: window = &BuildProfileWindow(s, canvas, canvas); break;
        case Window::Upgrades: window = &BuildUpgradeWindow(s, canvas); break;
        case Window::Achievements: window = &BuildAchievementsWindow(s, canvas); break;
        }
        music = &MusicSource(s.CreateEntity("Music"), "music_menu");
        effect = &SoundEffectSource(s.CreateEntity("Effect"), "sfx_button_click");
        effect->loop = true;
        effect->playOnActivate = true;
    }
};

}  // namespace testing_support
