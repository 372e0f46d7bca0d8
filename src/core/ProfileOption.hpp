#pragma once
// A setting kept in the profile as an int: its key, the default that keeps the game as it was,
// and the values it may take (lowest to highest in steps of `step`). PrefsManager::Option reads
// it through this description, so a stored value it could not hold falls back to the default.
#include <string_view>

struct ProfileOption {
    std::string_view key;
    int defaultValue = 0;
    int lowest = 0;
    int highest = 1;
    int step = 1;

    /// True when `value` is one the option may take.
    constexpr bool Holds(int value) const {
        return value >= lowest && value <= highest && step > 0 && (value - lowest) % step == 0;
    }
};
