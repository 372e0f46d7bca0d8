/*
 * Checks how a list of per-language font settings is reduced to the one setting a text should use.
 * Both functions go through the list in order and let later matches override earlier ones, but an
 * empty font name never replaces a font already found.
 */
#include "localisation/LanguageFontSettings.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LanguageFontSettings, TextMeshTakesEveryMatchInOrderSoTheLaterWins) {
    const std::vector<AdditionalSettingForLanguage> settings{
        {Languages::Russian, 20, "fonts/Cyrillic.ttf"},
        {Languages::English, 99, "fonts/Latin.ttf"},
        {Languages::Russian, 30, "fonts/CyrillicBold.ttf"},
        {Languages::Korean, 24, "fonts/Hangul.ttf"},
        {Languages::Korean, 18, ""},  // a later size without a font keeps the earlier font
    };
    // Size and font are settled separately: Korean ends with size 18 from its last entry and the
    // font from the entry before.
    auto russian = LanguageFontSettings::ForTextMesh(settings, Languages::Russian);
    EXPECT_EQ(russian.FontSize, 30);
    EXPECT_EQ(russian.FontFile, "fonts/CyrillicBold.ttf");
    auto korean = LanguageFontSettings::ForTextMesh(settings, Languages::Korean);
    EXPECT_EQ(korean.FontSize, 18);
    EXPECT_EQ(korean.FontFile, "fonts/Hangul.ttf");
    // No match leaves both values unset, so a caller can tell it from a real setting.
    auto german = LanguageFontSettings::ForTextMesh(settings, Languages::German);
    EXPECT_FALSE(german.FontSize.has_value());
    EXPECT_FALSE(german.FontFile.has_value());
}

TEST(LanguageFontSettings, UITextTakesTheLastMatchingFontAndSkipsEmptyOnes) {
    const std::vector<AdditionalSettingForUIText> settings{
        {Languages::Russian, "fonts/Cyrillic.ttf"},
        {Languages::Russian, "fonts/CyrillicBold.ttf"},
        {Languages::Russian, ""},
        {Languages::Japanese, ""},
    };
    EXPECT_EQ(LanguageFontSettings::ForUIText(settings, Languages::Russian), "fonts/CyrillicBold.ttf");
    // A language whose only entry has no font gives the same result as one that is not listed.
    EXPECT_EQ(LanguageFontSettings::ForUIText(settings, Languages::Japanese), std::nullopt);
    EXPECT_EQ(LanguageFontSettings::ForUIText(settings, Languages::Unknown), std::nullopt);
}

}  // namespace
