#pragma once
// The string tables: every text the player reads is looked up here by key.
//
// The table of the chosen language, or of the device language when none is chosen
// ("Localisation/<Language>.xml" among the resources), is loaded by the first lookup and kept
// until LoadLanguage loads another; a language without a usable table
// reads the English one while CurrentLanguage keeps naming the device language, so per-language
// font settings still apply. A key the table lacks reads "Unknown string" (no per-key fallback
// to English). Without any usable table every lookup reads "Unknown string".
//
// The table is the same for every engine of the process (the device's language, or the one chosen
// in the settings): the first lookup of any thread loads it under a lock, and it is only read
// after that. LoadLanguage and Unload change it: at start-up, in tests and tools, and when the
// player chooses a language in the settings (on the game's thread, while no other engine reads).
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
    /// Sets CurrentLanguage to the chosen language, else to the member named like the device
    /// language (host::Device), or Unknown when no member has that name.
    static void DetectLanguage();
    /// The player's language from now on (Undefined: the device's); the next LoadLanguage uses it.
    static void Choose(Languages language);

    /// The languages that have a string table among the resources, in the enumeration's order.
    static std::vector<Languages> TableLanguages();

    /// Forgets the table and the chosen language so that the next lookup loads the device's
    /// table again.
    static void Unload();

private:
    static void EnsureLoaded();
    static bool LoadTable(std::string_view path);

    static inline std::atomic<bool> LanguageLoaded = false;
    static inline std::atomic<Languages> Chosen = Languages::Undefined;
};
