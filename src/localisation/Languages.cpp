/*
 * Maps language numbers to their names and back through one table indexed by the enumeration's
 * value, so a name given by LanguageName is read back as the same language by LanguageFromName.
 */
#include "localisation/Languages.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, LanguageCount> kNames{
    "Undefined", "Unknown",  "Russian",   "Ukrainian",  "Belarusian", "English",  "Italian",
    "Spanish",   "French",   "German",    "Polish",     "Czech",      "Chinese",  "Japanese",
    "Korean",    "Afrikaans", "Arabic",   "Basque",     "Bulgarian",  "Catalan",  "Danish",
    "Dutch",     "Estonian", "Faroese",   "Finnish",    "Greek",      "Hebrew",   "Icelandic",
    "Indonesian", "Latvian", "Lithuanian", "Norwegian", "Portuguese", "Romanian", "Slovak",
    "Slovenian", "Swedish",  "Thai",      "Turkish",    "Vietnamese", "Hungarian",
};

// These checks tie the table's order to the enumeration. A name left out would shift the later
// ones and leave the last slot empty, so the check on Hungarian would stop the build.
static_assert(kNames[static_cast<int>(Languages::English)] == "English");
static_assert(kNames[static_cast<int>(Languages::Portuguese)] == "Portuguese");
static_assert(kNames[LanguageCount - 1] == "Hungarian" && static_cast<int>(Languages::Hungarian) == LanguageCount - 1);

}  // namespace

std::string_view LanguageName(Languages language) {
    auto index = static_cast<int>(language);
    return index >= 0 && index < LanguageCount ? kNames[index] : kNames[static_cast<int>(Languages::Unknown)];
}

Languages LanguageFromName(std::string_view name) {
    const auto sameLetters = [](char a, char b) {
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes; hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // This form of std::equal also compares lengths, so "Eng" does not match "English".
    for (int i = 0; i < LanguageCount; ++i)
        if (std::equal(kNames[i].begin(), kNames[i].end(), name.begin(), name.end(), sameLetters)) return static_cast<Languages>(i);
    return Languages::Unknown;
}
