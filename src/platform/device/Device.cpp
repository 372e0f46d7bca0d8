/*
 * Finds the device's language and hands web addresses to a browser. The language is taken from the
 * first source that gives a known name, with LocaleNames::LanguageOf turning each locale into one.
 * An address has to pass the scheme check before it reaches the engine's UrlOpener or SDL.
 */
#include "platform/device/Device.hpp"

#include "platform/device/LocaleNames.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"

#include <SDL_locale.h>
#include <SDL_misc.h>
#include <SDL_stdinc.h>

#include <cctype>
#include <cstdlib>

namespace host {
namespace {

// One override for the whole process, shared by all engines; empty means none is set.
std::string& LanguageOverride() {
    static std::string name;
    return name;
}

// The platform's own list, most preferred first: the system settings on phones and desktops,
// LANG and LANGUAGE on other Unix systems.
std::string_view FromPreferredLocales() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return LocaleNames::Unknown;
    std::string_view found = LocaleNames::Unknown;
    // SDL ends the array with an entry whose language is null. A language without a name only
    // moves the search on: "xx" followed by "de" gives "German".
    for (const SDL_Locale* l = locales; l->language; ++l) {
        found = LocaleNames::LanguageOf(l->language);
        if (found != LocaleNames::Unknown) break;
    }
    SDL_free(locales);
    return found;
}

std::string_view FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        auto name = LocaleNames::LanguageOf(value);
        if (name != LocaleNames::Unknown) return name;
    }
    // LANGUAGE is a list of fallbacks: "uk:ru:en".
    if (const char* value = std::getenv("LANGUAGE")) {
        std::string_view list(value);
        while (!list.empty()) {
            auto colon = list.find(':');
            // With "xx:ru:en", "xx" is unknown, the list shrinks to "ru:en" and "ru" gives
            // "Russian". Without a colon the whole rest is tried, then the list is emptied to end
            // the loop.
            auto name = LocaleNames::LanguageOf(list.substr(0, colon));
            if (name != LocaleNames::Unknown) return name;
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    return LocaleNames::Unknown;
}

}  // namespace

std::string Device::LanguageName() {
    if (!LanguageOverride().empty()) return LanguageOverride();
    if (auto name = FromPreferredLocales(); name != LocaleNames::Unknown) return std::string(name);
    return std::string(FromEnvironment());
}

void Device::SetLanguageOverride(std::string name) { LanguageOverride() = std::move(name); }

namespace {

bool IsWebAddress(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

}  // namespace

bool Device::OpenUrl(const Engine& engine, std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(url)) {
        Log::Warning("not a web address, not opened: \"" + address + "\"");
        return false;
    }
    // An opener holding no function counts as none, because calling an empty std::function throws.
    if (const UrlOpener* opener = engine.Find<UrlOpener>(); opener && *opener) return (*opener)(address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("could not open \"" + address + "\": " + SDL_GetError());
        return false;
    }
    Log::Info("opened " + address);
    return true;
}


}  // namespace host
