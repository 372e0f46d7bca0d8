/*
 * Asks fontconfig for the installed font nearest to a family name and gives back its file and face
 * index, or nothing when a requested character is missing from that font, since a match is only
 * the closest candidate and may lack the character.
 */
#include "platform/render/FontFinder.hpp"

#include <fontconfig/fontconfig.h>

namespace host {

std::optional<FontFile> FindFont(std::string_view family, char32_t ch) {
    static const bool ready = FcInit() == FcTrue;
    if (!ready) return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    if (!pattern) return std::nullopt;
    if (ch) {
        // The pattern keeps its own reference to the set, so this one is dropped as soon as it is
        // added.
        FcCharSet* set = FcCharSetCreate();
        FcCharSetAddChar(set, ch);
        FcPatternAddCharSet(pattern, FC_CHARSET, set);
        FcCharSetDestroy(set);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    FcCharSet* has = nullptr;
    const bool covers = !ch || (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, ch));
    if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return out;
}

}  // namespace host
