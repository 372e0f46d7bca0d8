/*
 * Keeps one process-wide string table and loads it on demand. GetString and GetCurrentLanguage
 * pass through EnsureLoaded, which runs LoadLanguage once under a lock; that picks the language,
 * tries its table, falls back to English and finally raises LanguageLoaded. Choose only records a
 * wish, so the texts change at the next load.
 */
#include "localisation/Localisation.hpp"

#include "platform/device/Device.hpp"
#include "platform/log/Log.hpp"
#include "platform/resources/Resources.hpp"

#include <mutex>

namespace {

// Two engines' first lookups may come at once, from two threads.
std::mutex& LoadGuard() {
    static std::mutex guard;
    return guard;
}

std::string TablePath(Languages language) {
    return "Localisation/" + std::string(LanguageName(language)) + ".xml";
}

}  // namespace

std::string Localisation::GetString(std::string_view SearchString) {
    EnsureLoaded();
    auto found = Strings.find(SearchString);
    // The text is returned as a copy, so it stays valid when a later load replaces the table.
    return std::string(found != Strings.end() ? std::string_view(found->second) : UnknownString);
}

Languages Localisation::GetCurrentLanguage() {
    EnsureLoaded();
    return CurrentLanguage;
}

void Localisation::Choose(Languages language) { Chosen = language; }

void Localisation::DetectLanguage() {
    if (Chosen != Languages::Undefined) {
        CurrentLanguage = Chosen;
        host::Log::Info("ChosenLanguage: " + std::string(LanguageName(CurrentLanguage)));
        return;
    }
    std::string device = host::Device::LanguageName();
    // An unmatched device language gives Unknown, so LoadLanguage looks for
    // "Localisation/Unknown.xml" and takes English when there is none.
    CurrentLanguage = LanguageFromName(device);
    host::Log::Info("DetectedLanguage: " + std::string(LanguageName(CurrentLanguage)) + " (device language \"" +
                    device + "\")");
}

// Takes no lock itself. EnsureLoaded calls it while holding a non-recursive mutex, so a lookup
// through GetString from in here would lock that mutex again.
void Localisation::LoadLanguage() {
    DetectLanguage();
    // Cleared first, so that when no table loads, no texts of the previous language remain.
    Strings.clear();
    host::Log::Info("LoadLanguage");

    const std::string own = TablePath(CurrentLanguage);
    const std::string english = TablePath(Languages::English);
    bool loaded = false;
    // When the language is English this block is skipped, and the fallback below loads the table
    // just once.
    if (own != english) {
        if (host::Resources::Exists(own)) {
            loaded = LoadTable(own);
            if (!loaded) host::Log::Warning("String table " + own + " is unusable; the English table is used");
        } else
            host::Log::Info("No string table for " + std::string(LanguageName(CurrentLanguage)) +
                            "; the English table is used");
    }
    if (!loaded && !LoadTable(english))
        host::Log::Warning("No usable English string table (" + english + "); every text reads \"" +
                           std::string(UnknownString) + "\"");
    // Set last, because a thread that sees true reads Strings without the lock. It is set even
    // when no table was usable, so lookups do not repeat the failed load.
    LanguageLoaded = true;
}

std::vector<Languages> Localisation::TableLanguages() {
    std::vector<Languages> languages;
    for (int i = 0; i < LanguageCount; ++i) {
        const auto language = static_cast<Languages>(i);
        if (language != Languages::Undefined && language != Languages::Unknown &&
            host::Resources::Exists(TablePath(language)))
            languages.push_back(language);
    }
    return languages;
}

void Localisation::Unload() {
    Strings.clear();
    CurrentLanguage = Languages::Undefined;
    Chosen = Languages::Undefined;
    LanguageLoaded = false;
}

void Localisation::EnsureLoaded() {
    if (LanguageLoaded.load(std::memory_order_acquire)) return;
    std::lock_guard lock(LoadGuard());
    // Checked again because another thread may have finished loading while this one waited; the
    // mutex gives the ordering, so a relaxed read is enough.
    if (!LanguageLoaded.load(std::memory_order_relaxed)) LoadLanguage();
}

bool Localisation::LoadTable(std::string_view path) {
    auto text = host::Resources::LoadText(path, StringTable::kMaxBytes);
    if (!text) return false;
    auto table = StringTable::Parse(*text, path);
    if (!table) return false;
    Strings = std::move(*table);
    return true;
}
