#include "content/SettingsTable.hpp"

#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "localisation/Languages.hpp"
#include "menu/LanguageChoice.hpp"

#include <array>

namespace content {
namespace {

using Kind = SettingRowSpec::Kind;
using Choice = SettingRowSpec::Choice;

constexpr std::array kControlChoices{Choice{static_cast<int>(ControlType::Absolute), "Absolute"},
                                     Choice{static_cast<int>(ControlType::Relative), "Relative"}};
constexpr std::array kHurtBoxChoices{Choice{0, "HurtBox_Always"}, Choice{1, "HurtBox_NearBullets"}, Choice{2, "HurtBox_Never"}};
constexpr std::array kBulletChoices{Choice{0, "Bullets_Standard"}, Choice{1, "Bullets_HighContrast"},
                                    Choice{2, "Bullets_ColourVision"}};
constexpr std::array kFingerLeadChoices{Choice{0, "Off"}, Choice{1, "FingerLead_Small"}, Choice{2, "FingerLead_Large"}};
constexpr std::array kTextSizeChoices{Choice{0, "TextSize_Normal"}, Choice{1, "TextSize_Large"}};

constexpr int Language(Languages l) { return static_cast<int>(l); }
// The nine languages each in its own name (the same in every table), after the device's.
constexpr std::array kLanguageChoices{
    Choice{0, "Language_Device"},
    Choice{Language(Languages::English), "Language_English"},
    Choice{Language(Languages::German), "Language_German"},
    Choice{Language(Languages::Spanish), "Language_Spanish"},
    Choice{Language(Languages::French), "Language_French"},
    Choice{Language(Languages::Italian), "Language_Italian"},
    Choice{Language(Languages::Polish), "Language_Polish"},
    Choice{Language(Languages::Portuguese), "Language_Portuguese"},
    Choice{Language(Languages::Russian), "Language_Russian"},
    Choice{Language(Languages::Ukrainian), "Language_Ukrainian"},
};
constexpr std::array kMotionChoices{Choice{0, "Off"}, Choice{1, "Motion_Half"}, Choice{2, "Motion_Still"}};

// The profile's setters of the older settings announce the change (the music and effect
// sources, the ship's steering listen).
const std::array kRows{
    SettingRowSpec{"Row_Music", "Music", Kind::Switch, options::kMusic, {}, true,
                   [](PrefsManager& profile, int v) { profile.SetOST(v != 0); }},
    // A volume announces itself through its switch (stored as it is), so the sources take it at once.
    SettingRowSpec{"Row_MusicVolume", "MusicVolume", Kind::Slider, options::kMusicVolume, {}, true,
                   [](PrefsManager& profile, int v) {
                       profile.SetOption(options::kMusicVolume, v);
                       profile.SetOST(profile.OST());
                   }},
    SettingRowSpec{"Row_Sound", "SoundEffects", Kind::Switch, options::kSoundEffects, {}, true,
                   [](PrefsManager& profile, int v) { profile.SetSFX(v != 0); }},
    SettingRowSpec{"Row_SoundVolume", "SoundVolume", Kind::Slider, options::kSoundVolume, {}, true,
                   [](PrefsManager& profile, int v) {
                       profile.SetOption(options::kSoundVolume, v);
                       profile.SetSFX(profile.SFX());
                   }},
    SettingRowSpec{"Row_Vibration", "Vibration", Kind::Switch, options::kVibration, {}, true,
                   [](PrefsManager& profile, int v) { profile.SetVibration(v != 0); }},
    SettingRowSpec{"Row_Controls", "Controls", Kind::Choice, options::kControls, kControlChoices, true,
                   [](PrefsManager& profile, int v) { profile.SetControl(static_cast<ControlType>(v)); }},
    SettingRowSpec{"Row_Language", "Language", Kind::Choice, options::kLanguage, kLanguageChoices, true,
                   LanguageChoice::Choose, LanguageChoice::Refresh},
    // Read where they apply: the camera shake and the hangar's tilt, the hit and explosion flashes.
    SettingRowSpec{"Row_ReduceMotion", "ReduceMotion", Kind::Choice, options::kReduceMotion, kMotionChoices},
    SettingRowSpec{"Row_ReduceFlashes", "ReduceFlashes", Kind::Switch, options::kReduceFlashes},
    // Read where they apply: the ship's steering and hurt core and the bullets' art as a run
    // builds them, the game speed by the played scenes, the text size by every canvas.
    SettingRowSpec{"Row_FingerLead", "FingerLead", Kind::Choice, options::kFingerLead, kFingerLeadChoices},
    SettingRowSpec{"Row_Sensitivity", "Sensitivity", Kind::Slider, options::kSensitivity},
    SettingRowSpec{"Row_GameSpeed", "GameSpeed", Kind::Slider, options::kGameSpeed},
    SettingRowSpec{"Row_HurtBox", "HurtBox", Kind::Choice, options::kHurtBox, kHurtBoxChoices},
    SettingRowSpec{"Row_BulletStyle", "BulletStyle", Kind::Choice, options::kBulletStyle, kBulletChoices},
    SettingRowSpec{"Row_TextSize", "TextSize", Kind::Choice, options::kTextSize, kTextSizeChoices},
};

}  // namespace

std::span<const SettingRowSpec> SettingsTable() { return kRows; }

}  // namespace content
