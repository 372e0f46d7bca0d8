#pragma once
// The string tables: every text the player reads is looked up here by key.
//
// The table of the device language ("Localisation/<Language>.xml" among the resources) is loaded
// by the first lookup and kept for the life of the process; a language without a usable table
// reads the English one while CurrentLanguage keeps naming the device language, so per-language
// font settings still apply. A key the table lacks reads "Unknown string" (no per-key fallback
// to English). Without any usable table every lookup reads "Unknown string".
//
// The table is the same for every engine of the process (it follows the device's language): the
// first lookup of any thread loads it under a lock, and it is only read after that.
// LoadLanguage and Unload change it and are for start-up, tests and tools.
#include "localisation/Languages.hpp"
#include "localisation/StringTable.hpp"

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

class Localisation {
public:
    static constexpr std::string_view UnknownString = "Unknown string";

    /// The language whose table was asked for; Undefined until the first load.
    static inline Languages CurrentLanguage = Languages::Undefined;
    /// The loaded table: key to text.
    static inline StringMap Strings;

    /// The text stored under `SearchString` (case-sensitive), or "Unknown string". Loads the
    /// table first if none is loaded yet.
    static std::string GetString(std::string_view SearchString);
    /// CurrentLanguage, after loading the table if none is loaded yet.
    static Languages GetCurrentLanguage();

    /// Detects the language and (re)loads its table, or the English one when it has none.
    static void LoadLanguage();
    /// Sets CurrentLanguage to the member named like the device language (host::Device), or
    /// Unknown when no member has that name.
    static void DetectLanguage();

    /// The languages that have a string table among the resources, in the enumeration's order.
    static std::vector<Languages> TableLanguages();

    /// Forgets the table so that the next lookup loads it again (tests and tools; the game
    /// itself never switches language while running).
    static void Unload();

private:
    static void EnsureLoaded();
    static bool LoadTable(std::string_view path);

    static inline std::atomic<bool> LanguageLoaded = false;
};
