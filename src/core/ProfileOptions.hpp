#pragma once
// The settings the player chooses, as the profile keeps them. The keys are those of stored
// profiles and never change; each default keeps the game as it plays without the setting.
// Read them with PrefsManager::Option where they apply; the settings window's table
// (content/SettingsTable.cpp) shows them.
#include "core/ProfileOption.hpp"

namespace options {

/// Music on (1) or muted (0).
inline constexpr ProfileOption kMusic{"OST", 1};
/// Sound effects on (1) or muted (0).
inline constexpr ProfileOption kSoundEffects{"SFX", 1};
/// Rumble on hits, on (1) or off (0).
inline constexpr ProfileOption kVibration{"Vibration", 1};
/// The steering mode: a ControlType.
inline constexpr ProfileOption kControls{"ControlType", 0};
/// The music's level in %, 0 to 100 in steps of 10 (the music switch still mutes it).
inline constexpr ProfileOption kMusicVolume{"MusicVolume", 100, 0, 100, 10};
/// The sound effects' level in %, 0 to 100 in steps of 10 (the effects switch still mutes them).
inline constexpr ProfileOption kSoundVolume{"SoundVolume", 100, 0, 100, 10};
/// Camera motion: 0 as made, 1 half the camera shake and no hangar tilt, 2 no shake and no tilt.
inline constexpr ProfileOption kReduceMotion{"ReduceMotion", 0, 0, 2};
/// Hit and explosion flashes as made (0) or toned down to a soft tint (1).
inline constexpr ProfileOption kReduceFlashes{"ReduceFlashes", 0};
/// The language of the texts: 0 the device's, else a Languages member that has a string table.
inline constexpr ProfileOption kLanguage{"Language", 0, 0, 40};

// Play and accessibility (what each value means: core/PlayerOptions.hpp).
/// How the ship's hurt core shows: a PlayerOptions::HurtBox (always, near bullets, never).
inline constexpr ProfileOption kHurtBox{"HurtBox", 0, 0, 2};
/// The enemy bullets' art: a PlayerOptions::BulletStyle (standard, high contrast, colour vision).
inline constexpr ProfileOption kBulletStyle{"BulletStyle", 0, 0, 2};
/// Game time per real second in the played scenes, in percent: 60, 80 or 100.
inline constexpr ProfileOption kGameSpeed{"GameSpeed", 100, 60, 100, 20};
/// How far ahead of the finger the ship flies in absolute steering: a PlayerOptions::FingerLead
/// (off, small as the game always had it, large).
inline constexpr ProfileOption kFingerLead{"FingerLead", 1, 0, 2};
/// Relative steering's gain in percent of the usual ten times: 50 to 200 in steps of 25.
inline constexpr ProfileOption kSensitivity{"Sensitivity", 100, 50, 200, 25};
/// The interface's text size: a PlayerOptions::TextSize (normal, large).
inline constexpr ProfileOption kTextSize{"TextSize", 0, 0, 1};

}  // namespace options
