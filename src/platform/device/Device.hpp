#pragma once
// The device the game runs on: its language, and opening a web address in its browser.
#include <functional>
#include <string>
#include <string_view>

namespace host {

class Engine;

class Device {
public:
    /// The device language as the host names languages ("English", "Russian", ... or "Unknown").
    /// An override (the --language flag) wins; otherwise the platform's preferred locales
    /// (SDL), then the locale environment variables LC_ALL, LC_MESSAGES, LANG and LANGUAGE;
    /// the first locale of a language the host can name decides. Asked anew on every call.
    static std::string LanguageName();

    /// Makes LanguageName() return `name` as it stands (for example "German"); an empty name
    /// goes back to detection.
    static void SetLanguageOverride(std::string name);

    /// Opens a web address in place of the platform (tests and headless runs): provided to an
    /// engine (engine.Provide<Device::UrlOpener>), it takes that engine's addresses.
    using UrlOpener = std::function<bool(const std::string& url)>;
    /// Asks the engine's UrlOpener, or else the platform (SDL_OpenURL), to open `url` in the
    /// browser. Only http and https addresses are opened: anything else is refused with a
    /// warning, so scene data cannot start other programs through the opener. False when
    /// refused or when the platform could not.
    static bool OpenUrl(const Engine& engine, std::string_view url);
};

}  // namespace host
