/*
 * Turns strings into cached textures and cached sizes. Get and Measure build a lookup key in key_
 * and, on a miss, run Layout to split the text into lines; Get then has Draw render each line's
 * font runs into one surface and upload it. The scratch members (key_, lines_, runs_, run_) are
 * reused from call to call, so calls on one object must not overlap. EndFrame moves on the frame
 * count that decides which blocks have gone unused.
 */
#include "platform/render/TextTextures.hpp"

#include "platform/log/Log.hpp"
#include "platform/render/SpriteTextures.hpp"

#include <algorithm>

namespace host {
namespace {
// Measures are cheap to redo; the cache only has to stop a changing text from growing it.
constexpr std::size_t kMaxMeasures = 4096;
}  // namespace

// Must run while the renderer still exists, since SDL frees a renderer's textures along with it.
TextTextures::~TextTextures() {
    for (auto& [key, e] : blocks_)
        if (e.block.texture) SDL_DestroyTexture(e.block.texture);
}

void TextTextures::Layout(std::string_view text, int wrapWidth, const std::function<int(std::string_view)>& width,
                          std::vector<std::string_view>& lines) {
    // The views put in lines point into text, so they are good only as long as its characters are.
    lines.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Text with \r\n line ends would otherwise keep the \r, to be measured and drawn as part
        // of the line.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (wrapWidth <= 0 || width(para) <= wrapWidth) {
            lines.push_back(para);
        } else {
            // Greedy: each line takes as many words as fit; the spaces where it breaks go.
            std::size_t lineBegin = 0;
            while (lineBegin < para.size()) {
                std::size_t end = para.find(' ', lineBegin);
                if (end == std::string_view::npos) end = para.size();
                std::size_t fits = end;  // at least one word per line
                while (end < para.size()) {
                    std::size_t next = para.find(' ', end + 1);
                    if (next == std::string_view::npos) next = para.size();
                    // The whole line so far is measured, spaces included. At one pixel per
                    // character and a wrap width of 7, "aa bbb cc" first tries "aa bbb" (6, fits),
                    // then all of it (9, too wide), so it breaks into "aa bbb" and "cc".
                    if (width(para.substr(lineBegin, next - lineBegin)) > wrapWidth) break;
                    fits = end = next;
                }
                lines.push_back(para.substr(lineBegin, fits - lineBegin));
                lineBegin = fits;
                while (lineBegin < para.size() && para[lineBegin] == ' ') ++lineBegin;
            }
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

// Packs everything that changes the picture into one string: 20 pixels, no wrap and centred start
// it as "20/0/1/". The separator between font and text keeps font "a" with text "bc" apart from
// font "ab" with text "c".
void TextTextures::Key(std::string_view text, std::string_view font, int pixels, int wrapWidth, int align) {
    key_.clear();
    key_ += std::to_string(pixels);
    key_ += '/';
    key_ += std::to_string(wrapWidth);
    key_ += '/';
    key_ += static_cast<char>('0' + align);
    key_ += '/';
    key_ += font;
    key_ += '\x1f';
    key_ += text;
}

Vec2 TextTextures::Measure(std::string_view text, std::string_view font, int pixels) {
    if (text.empty() || pixels < 1) return {};
    // Neither wrapping nor alignment affects this measure, so both are fixed at 0; measures_ is a
    // separate map, so the key cannot meet a block's.
    Key(text, font, pixels, 0, 0);
    if (auto it = measures_.find(std::string_view(key_)); it != measures_.end()) return it->second;
    auto width = [&](std::string_view line) { return fonts_.LineWidth(line, font, pixels); };
    Layout(text, 0, width, lines_);
    int widest = 0;
    for (std::string_view line : lines_) widest = std::max(widest, width(line));
    const Vec2 size{static_cast<float>(widest), static_cast<float>(pixels) * static_cast<float>(lines_.size())};
    if (measures_.size() >= kMaxMeasures) measures_.clear();
    measures_.emplace(key_, size);
    return size;
}

TextTextures::Block TextTextures::Get(std::string_view text, std::string_view font, int pixels, int wrapWidth, Align align) {
    if (text.empty() || pixels < 1 || !fonts_.usable()) return {};
    Key(text, font, pixels, wrapWidth, static_cast<int>(align));
    auto it = blocks_.find(std::string_view(key_));
    if (it == blocks_.end()) {
        std::string key = key_;
        // The result is stored even when its texture is null, so text with nothing to show is not
        // laid out again at each call. The texture stays owned by the cache: callers must not
        // destroy it.
        it = blocks_.emplace(std::move(key), Entry{Draw(text, font, pixels, wrapWidth, align)}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.block;
}

TextTextures::Block TextTextures::Draw(std::string_view text, std::string_view font, int pixels, int wrapWidth, Align align) {
    auto width = [&](std::string_view line) { return fonts_.LineWidth(line, font, pixels); };
    Layout(text, wrapWidth, width, lines_);
    std::vector<int> widths;
    int widest = 0;
    for (std::string_view line : lines_) {
        widths.push_back(width(line));
        widest = std::max(widest, widths.back());
    }
    const int height = pixels * static_cast<int>(lines_.size());
    // Text made only of line breaks has height but no width, and needs no surface.
    if (widest <= 0 || height <= 0) return {};
    // The same pixel format as SDL_ttf's blended output, so the copy below carries colour and
    // alpha over unconverted.
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) {
        Log::Error(std::string("cannot lay out text (") + SDL_GetError() + ")");
        return {};
    }
    SDL_FillRect(block, nullptr, 0);
    const int baseline = fonts_.Ascent(font, pixels);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        // Lines are placed within the widest one, not within wrapWidth: a 61 pixel line in a 100
        // pixel block starts at 19 when centred and at 39 when right-aligned.
        int x = align == Align::Left ? 0 : align == Align::Center ? (widest - widths[i]) / 2 : widest - widths[i];
        const int top = pixels * static_cast<int>(i);
        fonts_.Runs(line, font, pixels, runs_);
        for (const FontLibrary::Run& r : runs_) {
            // SDL_ttf reads up to a terminating null, which a view into the middle of a line does
            // not have.
            run_.assign(line.substr(r.begin, r.end - r.begin));
            SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, run_.c_str(), white);
            if (!s) continue;  // a run of nothing drawable (zero width)
            // Copy the glyphs' own alpha: blending onto the clear block would darken their edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            // Runs in different fonts share one baseline: with the line's baseline at 16, a run
            // whose ascent is 12 starts 4 pixels below the line's top.
            SDL_Rect at{x, top + baseline - r.ascent, s->w, s->h};
            SDL_BlitSurface(s, nullptr, block, &at);
            x += s->w;
            SDL_FreeSurface(s);
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (!texture) {
        Log::Error(std::string("cannot make a text texture (") + SDL_GetError() + ")");
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, widest, height};
}

void TextTextures::EndFrame() {
    ++frame_;
    // The map is swept on every 30th frame only, so an unused block can outlive its limit by up to
    // 29 frames.
    if (frame_ % 30 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > SpriteTextures::kKeepFrames) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace host
