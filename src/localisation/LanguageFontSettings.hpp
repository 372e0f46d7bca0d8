#pragma once
// What the per-language font settings of a localised text come to in one language. The
// settings are applied in array order, so when several name the language the later decides;
// an empty font file keeps the font chosen so far.
#include "localisation/AdditionalSettingForLanguage.hpp"
#include "localisation/AdditionalSettingForUIText.hpp"

#include <optional>
#include <span>
#include <string>

/// The font size and font a text mesh ends with; an empty member leaves the mesh's own.
struct TextMeshFont {
    std::optional<int> FontSize;
    std::optional<std::string> FontFile;
};

class LanguageFontSettings {
public:
    /// Text meshes: every matching setting sets the size, and the font when its file is set.
    static TextMeshFont ForTextMesh(std::span<const AdditionalSettingForLanguage> settings, Languages language);
    /// Text widgets: the font of the last matching setting whose file is set; the size is never
    /// touched.
    static std::optional<std::string> ForUIText(std::span<const AdditionalSettingForUIText> settings,
                                                Languages language);
};
