#pragma once
// The language setting (options::kLanguage): 0 follows the device, any other value is the
// Languages member whose string table the texts use. Choosing one loads its table at once and
// says every text of the scene again in it: the localised labels (LocalisedUIText), the
// settings rows, the achievements list and, through GUIEvents::ForceUpdateUI, the readouts
// that fill their texts in code (the home's status, the upgrade cards, the profile).
class PrefsManager;
namespace host {
class Scene;
}

class LanguageChoice {
public:
    LanguageChoice() = delete;

    /// Makes the stored choice the language of the string tables (Localisation::Choose); true
    /// when it names one, false when the device's language stays. A stored language without a
    /// string table is set aside (one warning) and the device's language is used.
    static bool UseStored(PrefsManager& profile);
    /// Stores `value` (see above), then loads its table.
    static void Choose(PrefsManager& profile, int value);
    /// Gives the page around the game (the browser's) its texts in the current language.
    static void TellPage();
    /// Says every text of `scene` again in the current language.
    static void Refresh(host::Scene& scene);
};
