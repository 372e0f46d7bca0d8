/*
 * Composes mission titles, with Index() as the single source of the number.
 */
#include "hud/MissionText.hpp"

#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"

#include <cmath>

std::string MissionText::Number(PrefsManager& profile) {
    return std::to_string(Index(profile));
}

// Rounding matters: 0.099999987 times 100 falls just short of 10, and a bare cast would give 9.
int MissionText::Index(PrefsManager& profile) { return static_cast<int>(std::lround(profile.Difficulty() * 100.0f)); }

std::string MissionText::Title(PrefsManager& profile, std::string_view endingKey) {
    return Localisation::GetString("Mission") + "." + Number(profile) + "." + Localisation::GetString(endingKey);
}
