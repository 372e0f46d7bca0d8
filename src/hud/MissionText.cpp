/*
 * Joins localised texts and a number taken from the stored difficulty into a title, looking them
 * up at each call.
 */
#include "hud/MissionText.hpp"

#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"

#include <cmath>

std::string MissionText::Number() {
    const float hundredths = PrefsManager::Difficulty() * 100.0f;
    return std::to_string(std::lround(hundredths));
}

std::string MissionText::Title(std::string_view endingKey) {
    return Localisation::GetString("Mission") + "." + Number() + "." + Localisation::GetString(endingKey);
}
