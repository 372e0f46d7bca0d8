#pragma once
// The sorting layers of renderers, back to front. A renderer draws over every renderer of an
// earlier layer; within a layer, a higher order draws over a lower one.
#include <array>
#include <optional>
#include <string_view>

namespace host {

class SortingLayer {
public:
    static constexpr std::array<std::string_view, 6> kNames = {"DEFAULT", "BACKGROUND", "SHIPS",
                                                               "OBSTACLES", "AMMO", "UI"};

    /// The layer's index (0 = back); names match regardless of case ("Ships" is SHIPS).
    static std::optional<int> IndexOf(std::string_view name);
    /// The layer's name; "DEFAULT" for an index outside the list.
    static std::string_view NameOf(int index);
};

}  // namespace host
