/*
 * Converts between layer names and their positions in kNames by a linear search, so the order of
 * that array is also the drawing order.
 */
#include "platform/render/SortingLayer.hpp"

#include <cctype>

namespace host {
namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::optional<int> SortingLayer::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (EqualsIgnoringCase(kNames[i], name)) return static_cast<int>(i);
    return std::nullopt;
}

std::string_view SortingLayer::NameOf(int index) {
    // Tested while the index is still signed: after the cast, -1 would be a huge position.
    if (index < 0 || index >= static_cast<int>(kNames.size())) return kNames[0];
    return kNames[static_cast<std::size_t>(index)];
}

}  // namespace host
