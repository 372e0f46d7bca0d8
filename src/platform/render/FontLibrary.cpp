/*
 * Splits a line of UTF-8 text into runs that each use one open font, and measures text from those
 * runs. A font name or a missing character resolves to an index into faces_, with -1 for none, and
 * each face opens its font once per pixel size. The answers are cached, failed searches included.
 * The library owns the open fonts, so a run's font pointer is valid only while the library lives.
 */
#include "platform/render/FontLibrary.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/FontFinder.hpp"
#include "platform/resources/Resources.hpp"

#include <cmath>
#include <cstdio>
#include <optional>

namespace host {
namespace {

/// Decodes the UTF-8 character at `i` and moves past it; a malformed byte reads as U+FFFD.
char32_t NextChar(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that cannot
    // start a character.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits. For C3 A9, extra is 1, C3 & 1F = 3, and (3 << 6) | 29
    // gives E9 (all hex).
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((n & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is read again as a
            // possible start.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

bool IsFontFile(std::string_view name) {
    for (std::string_view ext : {".ttf", ".otf", ".ttc", ".TTF", ".OTF", ".TTC"})
        if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) return true;
    return false;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("cannot start the font renderer (") + TTF_GetError() + "): text draws nothing");
        return;
    }
    ttf_ = true;
    // Must follow ttf_ = true, since FaceOf opens nothing before that.
    default_ = FaceOf("");
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& face : faces_)
        for (auto& [pixels, font] : face->sizes) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

bool FontLibrary::usable() const { return default_ >= 0; }

int FontLibrary::FaceForFile(const std::string& file, long index) {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->file == file && faces_[i]->index == index) return faces_[i]->broken ? -1 : static_cast<int>(i);
    auto face = std::make_unique<Face>();
    face->file = file;
    face->index = index;
    // Line height scales with the point size; measure it once at a large size.
    constexpr int kProbe = 64;
    TTF_Font* probe = TTF_OpenFontIndex(file.c_str(), kProbe, index);
    const int height = probe ? TTF_FontHeight(probe) : 0;
    if (probe) TTF_CloseFont(probe);
    if (height <= 0) {
        Log::Error(file + ": cannot open the font (" + TTF_GetError() + ")");
        // The broken face stays in the list, so asking for this file again returns -1 without
        // another attempt or message.
        face->broken = true;
        faces_.push_back(std::move(face));
        return -1;
    }
    // If the 64 point probe is 80 pixels high, this is 0.8, and a 20 pixel line then opens at 16
    // points.
    face->pointsPerPixel = static_cast<float>(kProbe) / static_cast<float>(height);
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size() - 1);
}

int FontLibrary::FaceOf(std::string_view font) {
    name_.assign(font);
    if (auto it = byName_.find(name_); it != byName_.end()) return it->second;
    int face = -1;
    if (!ttf_) {
        // nothing opens
    } else if (IsFontFile(font)) {
        if (const auto file = Resources::FileOf(font); file && Resources::Exists(font))
            face = FaceForFile(file->string(), 0);
        else
            Log::Warning("font \"" + name_ + "\": no such file under the assets folder; using the default font");
    } else {
        const std::string family = font.empty() ? std::string(kDefaultFamily) : std::string(font);
        if (const auto m = FindFont(family, 0)) face = FaceForFile(m->path, m->index);
        if (face < 0) Log::Warning("font \"" + family + "\": no usable font file found");
    }
    // The empty name is left out because its own result is what sets default_.
    if (face < 0 && !font.empty()) face = default_;
    // Storing the final face, even -1 or the default, means each name is searched and warned about
    // once.
    byName_.emplace(std::string(font), face);
    return face;
}

TTF_Font* FontLibrary::Open(int faceIndex, int pixels) {
    Face& face = *faces_[static_cast<std::size_t>(faceIndex)];
    // Keyed by the requested pixels, not the rounded points, so two pixel sizes may hold separate
    // fonts of equal point size.
    if (auto it = face.sizes.find(pixels); it != face.sizes.end()) return it->second;
    const int points = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * face.pointsPerPixel)));
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), points, face.index);
    if (!f) {
        Log::Error(face.file + ": cannot open the font at " + std::to_string(points) + " pt (" + TTF_GetError() + ")");
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    face.sizes.emplace(pixels, f);
    return f;
}

bool FontLibrary::Has(int faceIndex, char32_t ch) {
    Face& face = *faces_[static_cast<std::size_t>(faceIndex)];
    // Coverage does not depend on the size: ask whichever size is open.
    TTF_Font* f = face.sizes.empty() ? Open(faceIndex, 16) : face.sizes.begin()->second;
    return f && TTF_GlyphIsProvided32(f, ch) != 0;
}

int FontLibrary::FallbackFor(char32_t ch) {
    // A stored -1 counts as an answer, so a character no font has is searched for and logged once.
    if (auto it = fallbackFor_.find(ch); it != fallbackFor_.end()) return it->second;
    int face = -1;
    if (const auto m = FindFont("sans-serif", ch)) face = FaceForFile(m->path, m->index);
    if (face < 0) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ch));
        Log::Warning(std::string("no installed font has the character ") + code + "; it shows as a box");
    }
    fallbackFor_.emplace(ch, face);
    return face;
}

void FontLibrary::Runs(std::string_view line, std::string_view font, int pixels, std::vector<Run>& out) {
    out.clear();
    const int primary = FaceOf(font);
    if (primary < 0 || pixels < 1) return;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t begin = i;
        const char32_t ch = NextChar(line, i);
        int face = primary;
        // Control characters stay with the primary font and start no fallback search.
        if (ch >= 0x20 && !Has(primary, ch)) {
            const int fallback = FallbackFor(ch);
            if (fallback >= 0) face = fallback;
        }
        TTF_Font* f = Open(face, pixels);
        // A fallback that fails to open at this size gives way to the primary font. If that fails
        // too, the character is passed over; NextChar has already moved i, so the loop still ends.
        if (!f) f = Open(primary, pixels);
        if (!f) continue;
        // Neighbours sharing a font extend one run. Two Latin letters, a three-byte character from
        // a fallback and one more letter give the byte ranges 0-2, 2-5 and 5-6, ends excluded.
        if (!out.empty() && out.back().font == f) {
            out.back().end = i;
        } else {
            out.push_back({f, begin, i, TTF_FontAscent(f)});
        }
    }
}

int FontLibrary::LineWidth(std::string_view line, std::string_view font, int pixels) {
    // Uses the member scratch list, so each call overwrites the runs of the last.
    Runs(line, font, pixels, runs_);
    int width = 0;
    for (const Run& r : runs_) {
        // The run is copied because TTF_SizeUTF8 needs a null-terminated string, which a slice of
        // the line is not.
        text_.assign(line.substr(r.begin, r.end - r.begin));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(r.font, text_.c_str(), &w, &h) == 0) width += w;
    }
    return width;
}

int FontLibrary::Ascent(std::string_view font, int pixels) {
    const int face = FaceOf(font);
    TTF_Font* f = face >= 0 ? Open(face, pixels) : nullptr;
    // Without a usable font the whole line height stands in for the ascent, so callers still get a
    // number to place text by.
    return f ? TTF_FontAscent(f) : pixels;
}

}  // namespace host
