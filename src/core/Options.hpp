#pragma once
// The player's options of play and accessibility: how the hurt core shows, how bullets are
// drawn, the game's speed, the finger's lead and the relative sensitivity of steering, and the
// size of the interface's text.
//
// Each is a choice among a few values, stored in the profile as an int under its own key; its
// default keeps the game as it was before the option existed. A stored value of another type or
// not among the option's values is set aside (host::DamagedPrefs: one warning, the value kept
// under "<key>.damaged") and the default is used from then on. Setters store and save at once,
// as every setting does; "Reset progress" deletes them with the rest of the profile.
//
// The options are a table (Rows()), so the settings window shows one row per entry, naming it by
// its label and each value by the value's string key, and cycles through the values in order.
//
// Process-wide like PrefsManager, through whose bound store they are kept: unbound, every getter
// answers the default and setters are dropped with a warning.
#include <span>
#include <string_view>

class Options {
public:
    Options() = delete;

    enum class Option : int { HurtBox, Bullets, GameSpeed, FingerLead, Sensitivity, TextSize };

    /// One value of an option: what is stored, and the string-table key of its name.
    struct Choice {
        int stored;
        std::string_view label;
    };
    /// One option: its profile key, the string-table key of its name, its values in the order
    /// the settings offer them, and the default.
    struct Row {
        Option option;
        std::string_view key;
        std::string_view label;
        std::span<const Choice> choices;
        int fallback;
    };

    /// Every option, in the order the settings window lists them.
    static std::span<const Row> Rows();
    static const Row& RowOf(Option option);
    /// The option stored under `key`, or null.
    static const Row* Find(std::string_view key);

    /// The stored value of `option` (its default when missing, damaged or not one of its values).
    static int Get(Option option);
    /// Stores `value` and saves at once; a value that is not one of the option's is refused with
    /// a warning.
    static void Set(Option option, int value);
    /// The value after the current one, the last followed by the first.
    static int Next(Option option);
    /// The string-table key of the name of `value` (of the first value when it is not one).
    static std::string_view LabelOf(Option option, int value);
    /// The string-table key of the current value's name.
    static std::string_view CurrentLabel(Option option);

    /// "HurtBox": whether the ship's hurt core is drawn always, only while an enemy bullet is
    /// near it, or never (it hurts the same in every mode). Default Always.
    enum class HurtBox : int { Always = 0, NearBullets = 1, Never = 2 };
    static HurtBox HurtBoxDisplay();

    /// "BulletStyle": the enemy bullets' art. Standard; HighContrast (bright cores, thick dark
    /// rims); ColourVision (high contrast in a warm band that stays apart from the player's cool
    /// shots under protanopia, deuteranopia and tritanopia). Default Standard.
    enum class BulletStyle : int { Standard = 0, HighContrast = 1, ColourVision = 2 };
    static BulletStyle Bullets();
    /// What the enemy bullets' sprite names end in for the current style: "", "_contrast" or
    /// "_colourvision" (assets/sprites, made by scripts/make-bullet-styles).
    static std::string_view BulletArtSuffix();

    /// "GameSpeed": game time per real second in a level or boss fight, in percent: 100, 80 or
    /// 60. Default 100.
    static int GameSpeedPercent();
    static float GameSpeed() { return static_cast<float>(GameSpeedPercent()) / 100.0f; }

    /// "FingerLead": in absolute steering, how far ahead (+x, world units) of the finger the ship
    /// flies: Off 0, Small 1 (as the game always did), Large 1.75. Default Small.
    enum class FingerLead : int { Off = 0, Small = 1, Large = 2 };
    static float FingerLeadUnits();

    /// "Sensitivity": how far the ship moves per unit the finger moves in relative steering, in
    /// percent of the usual ten times: 50, 75, 100, 150 or 200. Default 100.
    static int SensitivityPercent();

    /// "TextSize": Normal, or Large (interface texts drawn up to kLargeText times their size,
    /// as far as their rectangle has room). Default Normal.
    enum class TextSize : int { Normal = 0, Large = 1 };
    static constexpr float kLargeText = 1.25f;
    /// 1 for Normal, kLargeText for Large.
    static float TextScale();
};
