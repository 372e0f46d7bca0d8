#include "content/AchievementIds.hpp"

std::array<std::string, Achievements::COUNT> AchievementIdentifiers() {
    // In the order of the Achievement enumeration.
    return {
        "starwake.kills_1000",        // ACH_KILLS_1000
        "starwake.kills_5000",        // ACH_KILLS_5000
        "starwake.kills_10000",       // ACH_KILLS_10000
        "starwake.kills_25000",       // ACH_KILLS_25000
        "starwake.kills_100000",      // ACH_KILLS_100000
        "starwake.spinner_defeated",  // ACH_SPINNER_DEFEATED
        "starwake.skull_defeated",    // ACH_SKULL_DEFEATED
        "starwake.shamash_defeated",  // ACH_SHAMASH_DEFEATED
        "starwake.gate_defeated",     // ACH_GATE_DEFEATED
        "starwake.difficulty_10",     // ACH_DIFFICULTY_10
        "starwake.difficulty_25",     // ACH_DIFFICULTY_25
        "starwake.difficulty_50",     // ACH_DIFFICULTY_50
        "starwake.difficulty_100",    // ACH_DIFFICULTY_100
        "starwake.bullet_hell",       // ACH_BULLET_HELL
        "starwake.level_survived",    // ACH_LEVEL_SURVIVED
        "starwake.marduk_defeated",   // ACH_MARDUK_DEFEATED
    };
}
