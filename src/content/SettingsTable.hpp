#pragma once
// The settings window as a table: one row a setting, top to bottom, laid out by
// BuildSettingsWindow. A new setting is a row here (its option in core/ProfileOptions.hpp and
// its strings in the string tables).
#include "core/ProfileOption.hpp"

#include <span>

class PrefsManager;
namespace host {
class Scene;
}

namespace content {

struct SettingRowSpec {
    enum class Kind {
        Switch,   // On and Off buttons (1 and 0)
        Choice,   // a button per choice for two, else a choice stepped through with minus and plus
        Slider,   // a number of the option's range stepped with minus and plus, shown in % with a bar
        Stepper,  // a number of the option's range stepped with minus and plus
    };
    struct Choice {
        int value;
        const char* text;  // a string-table key, or the text itself when `localisedChoices` is false
    };

    const char* name;      // the row's entity, "Row_Music"
    const char* labelKey;  // the row's name in the string tables
    Kind kind;
    ProfileOption option;
    std::span<const Choice> choices = {};
    bool localisedChoices = true;
    /// Stores the value and puts it into effect; null: stored as it is (PrefsManager::SetOption)
    /// for the readers to find.
    void (*apply)(PrefsManager& profile, int value) = nullptr;
    /// After a change, brings what the scene shows up to date with it (null: nothing to do).
    void (*refresh)(host::Scene& scene) = nullptr;
};

/// The rows of the settings window.
std::span<const SettingRowSpec> SettingsTable();

}  // namespace content
