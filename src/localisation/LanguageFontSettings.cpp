/*
 * Both functions walk the whole array instead of stopping at the first match, which lets later
 * settings override earlier ones. With no match the result is empty.
 */
#include "localisation/LanguageFontSettings.hpp"

TextMeshFont LanguageFontSettings::ForTextMesh(std::span<const AdditionalSettingForLanguage> settings,
                                               Languages language) {
    TextMeshFont font;
    for (const auto& setting : settings) {
        if (setting.Language != language) continue;
        font.FontSize = setting.FontSize;
        // Size and font may come from different settings: size 20 with a font, then size 24
        // without one, gives 24 and the first font.
        if (!setting.FontFile.empty()) font.FontFile = setting.FontFile;
    }
    return font;
}

std::optional<std::string> LanguageFontSettings::ForUIText(std::span<const AdditionalSettingForUIText> settings,
                                                           Languages language) {
    std::optional<std::string> font;
    for (const auto& setting : settings)
        if (setting.Language == language && !setting.FontFile.empty()) font = setting.FontFile;
    return font;
}
