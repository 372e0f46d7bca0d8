#pragma once
// The game-services identifier of each achievement (configuration of the services project).
#include "services/Achievements.hpp"

#include <array>
#include <string>

std::array<std::string, Achievements::COUNT> AchievementIdentifiers();
