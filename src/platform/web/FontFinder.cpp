#include "platform/render/FontFinder.hpp"

#include <SDL_ttf.h>

#include <array>
#include <cctype>

namespace host {
namespace {

// The fonts the page bundles (the build copies them from the system's fonts into /fonts): the
// game draws all its text in DejaVu Sans, which covers Latin, Greek and Cyrillic, every
// language the game speaks.
struct Bundled {
    std::string_view family;
    std::string_view path;
};
constexpr std::array kBundled{
    Bundled{"DejaVu Sans", "/fonts/DejaVuSans.ttf"},
};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool Has(std::string_view path, char32_t ch) {
    TTF_Font* font = TTF_OpenFont(std::string(path).c_str(), 16);
    if (!font) return false;
    const bool has = TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch)) != 0;
    TTF_CloseFont(font);
    return has;
}

}  // namespace

std::optional<FontFile> FindFont(std::string_view family, char32_t ch) {
    // A family the page lacks is drawn with the first bundled one, as fontconfig substitutes.
    std::string_view path = kBundled.front().path;
    for (const Bundled& b : kBundled)
        if (SameName(b.family, family)) path = b.path;
    if (ch) {
        if (Has(path, ch)) return FontFile{std::string(path), 0};
        for (const Bundled& b : kBundled)
            if (Has(b.path, ch)) return FontFile{std::string(b.path), 0};
        return std::nullopt;
    }
    return FontFile{std::string(path), 0};
}

}  // namespace host
