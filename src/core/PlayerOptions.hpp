#pragma once
// What the player's options of play and accessibility (core/ProfileOptions.hpp) mean where they
// apply, read from the engine's profile through PrefsManager::Option: a stored value the option
// cannot hold is set aside with one warning and its default, which keeps the game as it was, is used.
#include <string_view>

class PrefsManager;

class PlayerOptions {
public:
    PlayerOptions() = delete;

    /// Whether the ship's hurt core is drawn always, only while an enemy bullet is near it, or
    /// never (it hurts the same in every mode).
    enum class HurtBox : int { Always = 0, NearBullets = 1, Never = 2 };
    static HurtBox HurtBoxDisplay(PrefsManager& profile);

    /// The enemy bullets' art: Standard; HighContrast (bright cores, thick dark rims);
    /// ColourVision (high contrast in a warm band that stays apart from the player's cool shots
    /// under protanopia, deuteranopia and tritanopia; the overdrive bolt turns azure).
    enum class BulletStyle : int { Standard = 0, HighContrast = 1, ColourVision = 2 };
    static BulletStyle Bullets(PrefsManager& profile);
    /// What the enemy bullets' sprite names end in for the current style: "", "_contrast" or
    /// "_colourvision" (assets/sprites, made by scripts/make-bullet-styles).
    static std::string_view BulletArtSuffix(PrefsManager& profile);

    /// Game time per real second in the level and the boss practice, in percent (100, 80, 60).
    static int GameSpeedPercent(PrefsManager& profile);
    static float GameSpeed(PrefsManager& profile) { return static_cast<float>(GameSpeedPercent(profile)) / 100.0f; }

    /// Absolute steering: how far ahead (+x) of the finger the ship flies, in world units:
    /// Off 0, Small 1 (as the game always did), Large 1.75.
    enum class FingerLead : int { Off = 0, Small = 1, Large = 2 };
    static float FingerLeadUnits(PrefsManager& profile);

    /// Relative steering: the ship's movement per unit of the finger's, in percent of the usual
    /// ten times (50 to 200).
    static int SensitivityPercent(PrefsManager& profile);

    /// Normal, or Large: the interface's texts drawn up to kLargeText times their size, as far
    /// as their rectangles leave room (host::Text).
    enum class TextSize : int { Normal = 0, Large = 1 };
    static constexpr float kLargeText = 1.25f;
    /// 1 for Normal, kLargeText for Large.
    static float TextScale(PrefsManager& profile);
};
