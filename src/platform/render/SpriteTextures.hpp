#pragma once
// The sprite textures of one SDL renderer. An SVG sprite is rasterised at the whole-pixel size
// it is drawn at, once, and kept while it is used: a sprite shown at one size costs one
// rasterisation for as long as it stays at that size. A PNG sprite is loaded once at its own
// size and scaled when drawn. Textures not used for `kKeepFrames` frames are freed, so a
// resized window or a growing effect does not pile up pictures.
//
// Files are found under the assets folder as sprites/<name>.svg, else sprites/<name>.png; a
// sprite that is missing or unreadable is logged once and then draws nothing.
//
// A large picture (a backdrop tile) takes tens of milliseconds to rasterise. While one that is
// on screen changes size (a window being resized) it is drawn scaled from the size it had, and
// rasterised anew once the new size has held for `kSettleFrames` frames.
//
// Tiles: where the back end draws a large SVG picture upright at whole pixels (the software
// renderer), it asks for the tiles on screen only (see Tiled), so a backdrop or a hangar wall
// several screens wide holds the memory of the part shown, and a rasterisation is one tile's.
// With progressive textures a few tiles are made a frame and a quarter-size preview of the whole
// picture stands in for the others, so a new scene's first frame does not wait for them all.
//
// Progressive textures (windows): a large picture that is not held at any size yet is first
// drawn from a quick preview at a quarter of its width and height, while a worker thread
// rasterises it in full; the full picture replaces the preview at the end of the frame in which
// it is ready. So the first frame of a scene costs a sixteenth of its big pictures' pixels.
#include "platform/math/Vec.hpp"
#include "platform/render/SpriteId.hpp"
#include "platform/render/SvgImage.hpp"
#include "platform/render/SvgRasteriser.hpp"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace host {

class SpriteTextures {
public:
    static constexpr std::int64_t kKeepFrames = 120;
    static constexpr int kSettleFrames = 10;
    /// Pictures of more pixels than this count as large.
    static constexpr int kLargePixels = 512 * 512;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    /// A preview's width and height are the picture's divided by this.
    static constexpr int kPreviewDivisor = 4;

    explicit SpriteTextures(SDL_Renderer* renderer, bool progressive = false);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The picture for drawing the whole sprite at `pixels` (width, height); an empty texture
    /// when the sprite cannot be drawn. Sizes are rounded to whole pixels, at least 1, at most
    /// the renderer's largest texture.
    Texture Picture(SpriteId sprite, Vec2 pixels) { return Find(sprite, pixels, false, kWhole); }
    /// The sprite's silhouette at that size: white, with the picture's alpha (for overlays).
    Texture Silhouette(SpriteId sprite, Vec2 pixels) { return Find(sprite, pixels, true, kWhole); }

    /// Tiles: a large SVG picture (more than kLargePixels) drawn at whole pixels without being
    /// stretched or turned (the software renderer's upright sprites) can be drawn in square
    /// tiles of kTileSize pixels from its top-left; only the tiles asked for are rasterised and
    /// kept, so a backdrop wider than the screen costs the memory of the part on screen.
    static constexpr int kTileSize = 512;
    struct TileIndex {
        int column = 0, row = 0;
    };
    /// True when the sprite at `pixels` is drawn in tiles (loads it if needed).
    bool Tiled(SpriteId sprite, Vec2 pixels) {
        // Most sprites are far too small (rounding adds at most a pixel to each side).
        return sprite && (pixels.x + 1) * (pixels.y + 1) > static_cast<float>(kLargePixels) && LargeSvg(sprite, pixels);
    }
    /// One tile of the picture or of its silhouette at `pixels`: its texture and size (the
    /// last column and row are narrower where the picture ends). With progressive textures at
    /// most kTilesPerFrame tiles are rasterised a frame: a tile not made yet is an empty texture.
    Texture Tile(SpriteId sprite, Vec2 pixels, TileIndex tile, bool silhouette) { return Find(sprite, pixels, silhouette, tile); }
    static constexpr int kTilesPerFrame = 2;
    /// The whole tiled picture at a quarter of its width and height, to draw where its tiles are
    /// not made yet.
    Texture Preview(SpriteId sprite, Vec2 pixels) { return Find(sprite, pixels, false, kPreview); }

    /// Puts in the full pictures the worker has finished, counts a frame, and frees the
    /// textures that have gone unused too long.
    void EndFrame();
    /// Waits for every full picture in the making and puts it in.
    void FinishPictures();
    /// Full pictures still in the making.
    std::size_t picturesInTheMaking() const { return worker_ ? worker_->outstanding() : 0; }

    /// Textures held now (pictures and silhouettes).
    std::size_t textureCount() const;
    /// Rasterisations of SVG documents so far.
    std::size_t rasterisations() const { return rasterisations_; }
    /// Counts the textures made and freed: while it holds, every texture handed out is still the
    /// one it was (a freed texture's address may be given to a new one).
    std::uint64_t textureChanges() const { return textureChanges_; }

private:
    struct Entry {
        int width, height;
        TileIndex tile = kWhole;  // a tile of the picture at that size, kWhole or kPreview
        SDL_Texture* picture = nullptr;
        // The picture's own size: smaller than the entry's while it is a preview.
        int pictureWidth = 0, pictureHeight = 0;
        bool preview = false;
        SDL_Texture* silhouette = nullptr;
        std::int64_t lastUsed = 0;
    };
    struct Source {
        enum class State { Unloaded, Svg, Bitmap, Missing } state = State::Unloaded;
        std::shared_ptr<const SvgImage> svg;
        std::vector<Entry> entries;  // SVG: one per size; bitmap: the one picture
        // A large size asked for while another size is on screen, and for how many frames.
        int pendingWidth = 0, pendingHeight = 0, pendingFrames = 0;
        std::int64_t pendingSeen = -1;
    };

    static constexpr TileIndex kWhole{-1, -1}, kPreview{-2, -2};
    /// True when the sprite is an SVG picture of more than kLargePixels at `pixels`.
    bool LargeSvg(SpriteId sprite, Vec2 pixels);
    Texture Find(SpriteId sprite, Vec2 pixels, bool silhouette, TileIndex tile);
    /// A new surface with the picture (or the tile) of `entry`; null when it cannot be drawn.
    static SDL_Surface* Rasterise(const Source& source, const Entry& entry);
    Source& SourceOf(SpriteId sprite);
    void Load(SpriteId sprite, Source& source);
    SDL_Texture* MakeTexture(SDL_Surface* surface, bool silhouette) const;
    /// A recently drawn entry to show instead of rasterising a new large size, or null.
    Entry* StandIn(Source& source, int width, int height);
    void Free(Entry& entry);
    /// A preview picture for `entry`, its full picture handed to the worker; false when the
    /// preview could not be made.
    bool StartProgressive(SpriteId sprite, Source& source, Entry& entry);
    void TakeFinishedPictures();

    SDL_Renderer* renderer_;
    int maxWidth_ = 0, maxHeight_ = 0;
    std::vector<Source> sources_;  // by sprite index
    std::int64_t frame_ = 0;
    std::size_t rasterisations_ = 0;
    std::unique_ptr<SvgRasteriser> worker_;  // progressive textures only
    mutable std::uint64_t textureChanges_ = 0;
    int tilesThisFrame_ = 0;
    // The last answers of Find, given again for the same question in the same frame (a frame
    // of bullets asks for one picture thousands of times, at two whole-pixel widths and two
    // heights as they fall on the pixel grid). Forgotten whenever anything may have changed.
    struct Recent {
        SpriteId sprite;
        Vec2 pixels;
        TileIndex tile;
        bool silhouette = false;
        bool known = false;
        Texture texture;
    };
    std::array<Recent, 4> recent_;
    void Forget() {
        for (Recent& r : recent_) r.known = false;
    }
};

}  // namespace host
