#pragma once
// The fonts text is drawn with, through SDL_ttf. A font is named by a resource path under the
// assets folder (a .ttf, .otf or .ttc file) or by a family that FindFont matches (fontconfig on
// the desktop, the page's bundled fonts in a browser); "" is the default family, DejaVu Sans.
// Each font opens once per line height in pixels, sized so its line height is that many
// pixels. A character the font lacks is drawn by a fallback that FindFont finds for it (CJK
// where such a font is installed); one that no installed font has is logged once and drawn by
// the font itself (as its missing-glyph box).
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class FontLibrary {
public:
    static constexpr std::string_view kDefaultFamily = "DejaVu Sans";

    /// A piece of a line drawn by one font: bytes [begin, end) of the line.
    struct Run {
        TTF_Font* font = nullptr;
        std::size_t begin = 0, end = 0;
        /// Its font's ascent in pixels, to sit on the line's baseline.
        int ascent = 0;
    };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// False when not even the default font could be opened (then text draws nothing).
    bool usable() const;

    /// Splits one line (no '\n') into runs by the font that has each character, for drawing
    /// at a line height of `pixels`. Empty when the library is not usable.
    void Runs(std::string_view line, std::string_view font, int pixels, std::vector<Run>& out);
    /// The width in pixels of one line at a line height of `pixels`.
    int LineWidth(std::string_view line, std::string_view font, int pixels);
    /// The ascent of the named font at that line height (the baseline below the line's top).
    int Ascent(std::string_view font, int pixels);

private:
    struct Face {
        std::string file;
        long index = 0;
        float pointsPerPixel = 1;  // point size that gives one pixel of line height
        std::map<int, TTF_Font*> sizes;
        bool broken = false;
    };

    int FaceOf(std::string_view font);
    int FaceForFile(const std::string& file, long index);
    int FallbackFor(char32_t ch);
    TTF_Font* Open(int face, int pixels);
    bool Has(int face, char32_t ch);

    bool ttf_ = false;
    int default_ = -1;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, int> byName_;        // font name -> face
    std::unordered_map<char32_t, int> fallbackFor_;      // character -> face, -1 for none
    // Scratch buffers that keep their capacity.
    std::string name_, text_;
    std::vector<Run> runs_;
};

}  // namespace host
