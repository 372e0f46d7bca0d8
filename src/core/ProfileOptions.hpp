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

}  // namespace options
