#pragma once
// The mission titles of the intro and the outro: the "Mission" text, ".", the mission number,
// ".", and the text of an ending key ("Start", "Complete", "Fail").
#include <string>
#include <string_view>

class PrefsManager;

class MissionText {
public:
    MissionText() = delete;

    /// The stored difficulty times 100 in single precision, rounded to the nearest whole number
    /// (halves away from zero): 0.01 gives "1", 0.099999987 gives "10".
    static std::string Number(PrefsManager& profile);
    /// The same number as an int.
    static int Index(PrefsManager& profile);
    /// GetString("Mission") + "." + Number() + "." + GetString(endingKey).
    static std::string Title(PrefsManager& profile, std::string_view endingKey);
};
