#include "content/SettingsTable.hpp"

#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"

#include <array>

namespace content {
namespace {

using Kind = SettingRowSpec::Kind;
using Choice = SettingRowSpec::Choice;

constexpr std::array kControlChoices{Choice{static_cast<int>(ControlType::Absolute), "Absolute"},
                                     Choice{static_cast<int>(ControlType::Relative), "Relative"}};

// The profile's setters of the older settings announce the change (the music and effect
// sources, the ship's steering listen).
const std::array kRows{
    SettingRowSpec{"Row_Music", "Music", Kind::Switch, options::kMusic, {}, true,
                   [](PrefsManager& profile, int v) { profile.SetOST(v != 0); }},
    SettingRowSpec{"Row_Sound", "SoundEffects", Kind::Switch, options::kSoundEffects, {}, true,
                   [](PrefsManager& profile, int v) { profile.SetSFX(v != 0); }},
    SettingRowSpec{"Row_Vibration", "Vibration", Kind::Switch, options::kVibration, {}, true,
                   [](PrefsManager& profile, int v) { profile.SetVibration(v != 0); }},
    SettingRowSpec{"Row_Controls", "Controls", Kind::Choice, options::kControls, kControlChoices, true,
                   [](PrefsManager& profile, int v) { profile.SetControl(static_cast<ControlType>(v)); }},
};

}  // namespace

std::span<const SettingRowSpec> SettingsTable() { return kRows; }

}  // namespace content
