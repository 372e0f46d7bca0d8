#pragma once
// The device the game runs on: its language (later also opening a web address and quitting).
#include <string>
#include <string_view>

namespace host {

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
};

}  // namespace host
