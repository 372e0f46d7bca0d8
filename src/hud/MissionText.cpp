#include "hud/MissionText.hpp"

#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"

#include <cmath>

std::string MissionText::Number() {
    return std::to_string(Index());
}

int MissionText::Index() { return static_cast<int>(std::lround(PrefsManager::Difficulty() * 100.0f)); }

std::string MissionText::Title(std::string_view endingKey) {
    return Localisation::GetString("Mission") + "." + Number() + "." + Localisation::GetString(endingKey);
}
