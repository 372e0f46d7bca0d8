#pragma once
// Blocks of text drawn into textures for one SDL renderer, kept while they are drawn: a label
// that stays the same is laid out and drawn once. A block is white (the draw tints it): its
// lines (split at '\n', and wrapped at spaces when a wrap width is given; a word longer than
// the width keeps a line of its own) are `pixels` apart and aligned left, centred or right.
// Blocks not drawn for SpriteTextures::kKeepFrames frames are freed.
#include "platform/math/Vec.hpp"
#include "platform/render/FontLibrary.hpp"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

class TextTextures {
public:
    enum class Align { Left, Center, Right };
    struct Block {
        SDL_Texture* texture = nullptr;  // null for a block with nothing to draw
        int width = 0, height = 0;
    };

    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    /// The block of `text` at a line height of `pixels`, wrapped at `wrapWidth` pixels (0: never).
    Block Get(std::string_view text, std::string_view font, int pixels, int wrapWidth, Align align);
    /// The unwrapped size of `text` in pixels (widest line, lines x pixels), cached.
    Vec2 Measure(std::string_view text, std::string_view font, int pixels);

    /// Splits `text` into lines: at '\n', then at spaces where a line is wider than `wrapWidth`
    /// (when it is above 0) by `width`.
    static void Layout(std::string_view text, int wrapWidth, const std::function<int(std::string_view)>& width,
                       std::vector<std::string_view>& lines);

    void EndFrame();
    std::size_t blockCount() const { return blocks_.size(); }

private:
    struct Entry {
        Block block;
        std::int64_t lastUsed = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    Block Draw(std::string_view text, std::string_view font, int pixels, int wrapWidth, Align align);
    void Key(std::string_view text, std::string_view font, int pixels, int wrapWidth, int align);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Map blocks_;
    std::unordered_map<std::string, Vec2, Hash, std::equal_to<>> measures_;
    std::string key_;
    std::vector<std::string_view> lines_;
    std::vector<FontLibrary::Run> runs_;
    std::string run_;
    std::int64_t frame_ = 0;
};

}  // namespace host
