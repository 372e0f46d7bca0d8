#pragma once
// Sorting layers of the renderers, back to front.
#include <array>
#include <string_view>

namespace k {

struct SortingLayers {
    static constexpr std::string_view DEFAULT = "DEFAULT";
    static constexpr std::string_view BACKGROUND = "BACKGROUND";
    static constexpr std::string_view SHIPS = "SHIPS";
    static constexpr std::string_view OBSTACLES = "OBSTACLES";
    static constexpr std::string_view AMMO = "AMMO";
    static constexpr std::string_view UI = "UI";
    /// Back to front.
    static constexpr std::array<std::string_view, 6> ORDER = {DEFAULT, BACKGROUND, SHIPS, OBSTACLES, AMMO, UI};
};

}  // namespace k
