#pragma once
// Turns locale identifiers into the host's language names.
//
// The host names languages by English words ("English", "Russian", "Portuguese"), plus "Unknown"
// for a language it has no name for. Locale identifiers come from the platform ("pt_BR", "ru-RU")
// or the POSIX environment ("uk_UA.UTF-8@euro"); only the language code before the region counts.
#include <span>
#include <string_view>

namespace host {

class LocaleNames {
public:
    static constexpr std::string_view Unknown = "Unknown";

    struct Entry {
        std::string_view code;  ///< ISO 639 language code, lower case
        std::string_view name;  ///< the host's language name
    };

    /// The language name of a locale identifier; "Unknown" for "C", "POSIX", an empty text and
    /// every language the host has no name for. Case of the code does not matter.
    static std::string_view LanguageOf(std::string_view locale);
    /// Every code the host knows, with its name (some languages have more than one code).
    static std::span<const Entry> Table();
};

}  // namespace host
