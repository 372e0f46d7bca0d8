#pragma once
// Finds the font file for a family name, or for one that has a given character: through
// fontconfig on the desktop; in a browser among the fonts bundled with the page.
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct FontFile {
    std::string path;
    int index = 0;  // the face within a collection file
};

/// The file for `family`, or, when `ch` is not 0, for a family that has `ch`. Nothing when no
/// font is found (or none found has `ch`).
std::optional<FontFile> FindFont(std::string_view family, char32_t ch);

}  // namespace host
