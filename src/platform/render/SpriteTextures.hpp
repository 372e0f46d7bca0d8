#pragma once
// The sprite textures of one SDL renderer. An SVG sprite is rasterised at the whole-pixel size
// it is drawn at, once, and kept while it is used: a sprite shown at one size costs one
// rasterisation for as long as it stays at that size. A PNG sprite is loaded once at its own
// size and scaled when drawn. Textures not used for `kKeepFrames` frames are freed, so a
// resized window or a growing effect does not pile up pictures.
//
// Files are found under the assets folder as sprites/<name>.svg, else sprites/<name>.png; a
// sprite that is missing or unreadable is logged once and then draws nothing.
#include "platform/math/Vec.hpp"
#include "platform/render/SpriteId.hpp"
#include "platform/render/SvgImage.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace host {

class SpriteTextures {
public:
    static constexpr std::int64_t kKeepFrames = 120;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit SpriteTextures(SDL_Renderer* renderer);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The picture for drawing the whole sprite at `pixels` (width, height); an empty texture
    /// when the sprite cannot be drawn. Sizes are rounded to whole pixels, at least 1, at most
    /// the renderer's largest texture.
    Texture Picture(SpriteId sprite, Vec2 pixels) { return Find(sprite, pixels, false); }
    /// The sprite's silhouette at that size: white, with the picture's alpha (for overlays).
    Texture Silhouette(SpriteId sprite, Vec2 pixels) { return Find(sprite, pixels, true); }

    /// Counts a frame and frees the textures that have gone unused too long.
    void EndFrame();

    /// Textures held now (pictures and silhouettes).
    std::size_t textureCount() const;
    /// Rasterisations of SVG documents so far.
    std::size_t rasterisations() const { return rasterisations_; }

private:
    struct Entry {
        int width, height;
        SDL_Texture* picture = nullptr;
        SDL_Texture* silhouette = nullptr;
        std::int64_t lastUsed = 0;
    };
    struct Source {
        enum class State { Unloaded, Svg, Bitmap, Missing } state = State::Unloaded;
        std::optional<SvgImage> svg;
        std::vector<Entry> entries;  // SVG: one per size; bitmap: the one picture
    };

    Texture Find(SpriteId sprite, Vec2 pixels, bool silhouette);
    Source& SourceOf(SpriteId sprite);
    void Load(SpriteId sprite, Source& source);
    SDL_Texture* MakeTexture(SDL_Surface* surface, bool silhouette) const;
    SDL_Surface* Raster(SpriteId sprite, const Source& source, const Entry& entry);
    static void Free(Entry& entry);

    SDL_Renderer* renderer_;
    int maxWidth_ = 0, maxHeight_ = 0;
    std::vector<Source> sources_;  // by sprite index
    std::int64_t frame_ = 0;
    std::size_t rasterisations_ = 0;
};

}  // namespace host
