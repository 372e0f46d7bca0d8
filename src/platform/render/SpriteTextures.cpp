/*
 * Turns sprite ids into SDL textures, making them on demand and dropping SVG ones that go unused.
 * Requests run through Find, which answers from the recent list if it can, else loads the sprite's
 * Source, picks or adds an Entry for the size and tile, and rasterises what that entry lacks. The
 * frame counter ties the parts together: Find stamps entries with it, StandIn uses it to tell what
 * is on screen, and EndFrame advances it, so EndFrame has to run once per frame. Large pictures
 * may start as previews, which TakeFinishedPictures swaps for the worker's results.
 */
#include "platform/render/SpriteTextures.hpp"

#include "platform/log/Log.hpp"
#include "platform/math/Round.hpp"
#include "platform/resources/Resources.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace host {
namespace {

std::string SpritePath(SpriteId sprite, const char* extension) {
    return "sprites/" + std::string(sprite.name()) + extension;
}

// NaN, infinity, zero and negative sizes all give 1. The cut at a million comes before the
// rounding so that the conversion to int cannot overflow. With a max of 4096, a request for 5000
// gives 4096.
int WholePixels(float v, int max) {
    // Below zero the result is raised to 1 anyway.
    const int n = std::isfinite(v) && v > 0 ? RoundNonNegative(std::min(v, 1e6f)) : 1;
    return std::clamp(n, 1, max > 0 ? max : 1 << 20);
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool progressive) : renderer_(renderer) {
    if (progressive) worker_ = std::make_unique<SvgRasteriser>();
    SDL_RendererInfo info;
    // If the query fails, both limits stay 0, which WholePixels takes as no known limit and
    // replaces with 1 << 20.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxWidth_ = info.max_texture_width;
        maxHeight_ = info.max_texture_height;
    }
}

// The renderer is not owned, but it has to outlive this object: SDL destroys a renderer's textures
// along with it, and the loop below would then free them a second time.
SpriteTextures::~SpriteTextures() {
    worker_.reset();  // first: its unclaimed surfaces go with it
    for (Source& s : sources_)
        for (Entry& e : s.entries) Free(e);
}

// Leaves the entry in its vector with null pointers, so the caller removes it afterwards, as
// EndFrame and the failure path of Find do.
void SpriteTextures::Free(Entry& e) {
    ++textureChanges_;
    if (e.picture) SDL_DestroyTexture(e.picture);
    if (e.silhouette) SDL_DestroyTexture(e.silhouette);
    e.picture = e.silhouette = nullptr;
}

SpriteTextures::Source& SpriteTextures::SourceOf(SpriteId sprite) {
    // Growing the vector moves every Source, so a reference obtained earlier must not be used
    // after a call for a higher index. Slot 0 belongs to no sprite and stays unloaded.
    if (sources_.size() <= sprite.index()) sources_.resize(sprite.index() + 1);
    return sources_[sprite.index()];
}

void SpriteTextures::Load(SpriteId sprite, Source& source) {
    // Missing is set first so that every early return below leaves the sprite marked as failed,
    // and Find does not try the files again each frame. An SVG that exists but cannot be parsed
    // ends here too, without a fallback to the PNG.
    source.state = Source::State::Missing;
    const std::string svgPath = SpritePath(sprite, ".svg");
    if (Resources::Exists(svgPath)) {
        const std::optional<std::string> text = Resources::LoadText(svgPath);
        const std::string where = Resources::FileOf(svgPath).value_or(svgPath).string();
        if (text)
            if (std::optional<SvgImage> svg = SvgImage::Parse(*text, where))
                source.svg = std::make_shared<const SvgImage>(std::move(*svg));
        if (source.svg) source.state = Source::State::Svg;
        return;  // errors were logged by the loaders
    }
    const std::string pngPath = SpritePath(sprite, ".png");
    const std::optional<std::filesystem::path> png = Resources::FileOf(pngPath);
    if (!png || !Resources::Exists(pngPath)) {
        Log::Warning("sprite \"" + std::string(sprite.name()) + "\": no " + svgPath + " or " + pngPath +
                     " under the assets folder; it draws nothing");
        return;
    }
    SDL_Surface* surface = IMG_Load(png->string().c_str());
    if (!surface) {
        Log::Error(png->string() + ": cannot read the picture (" + IMG_GetError() + ")");
        return;
    }
    // The tile defaults to kWhole. Find takes this entry with front() whatever size is asked for,
    // so the Bitmap state must go together with exactly one entry.
    Entry e{surface->w, surface->h};
    e.pictureWidth = surface->w;
    e.pictureHeight = surface->h;
    e.picture = MakeTexture(surface, false);
    // Made now because the surface is freed on the next line and Find never rasterises for a
    // bitmap.
    e.silhouette = MakeTexture(surface, true);
    SDL_FreeSurface(surface);
    if (!e.picture) return;
    source.entries.push_back(e);
    source.state = Source::State::Bitmap;
}

// The caller keeps ownership of the surface; only a converted copy made here is freed. Returns
// null on failure.
SDL_Texture* SpriteTextures::MakeTexture(SDL_Surface* surface, bool silhouette) const {
    // Rasterised pictures come as RGBA32 already: a copy of a panorama would be tens of
    // megabytes more at the moment its texture is made. A silhouette is drawn into a copy.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !silhouette
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    ++textureChanges_;
    if (silhouette) {
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, since SDL may pad them beyond 4 bytes a pixel. RGBA32
            // means the bytes lie in the order R, G, B, A on any machine, so the loop whitens the
            // first three and leaves the alpha.
            auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, rgba);
    if (rgba != surface) SDL_FreeSurface(rgba);
    if (!t) {
        Log::Error(std::string("cannot make a sprite texture (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SpriteTextures::Entry* SpriteTextures::StandIn(Source& source, int width, int height) {
    if (width * height <= kLargePixels) return nullptr;
    Entry* nearest = nullptr;
    int distance = 0;
    for (Entry& e : source.entries) {
        // Only a whole picture drawn in this frame or the last one qualifies. An older one is no
        // longer on screen, so there is nothing to carry over and the new size is made at once.
        if (frame_ - e.lastUsed > 1 || !e.picture || e.tile.column != kWhole.column) continue;
        const int d = std::abs(e.width - width) + std::abs(e.height - height);
        if (!nearest || d < distance) nearest = &e, distance = d;
    }
    if (!nearest) return nullptr;
    if (source.pendingWidth != width || source.pendingHeight != height) {
        source.pendingWidth = width;
        source.pendingHeight = height;
        source.pendingFrames = 0;
    }
    if (source.pendingSeen != frame_) {
        source.pendingSeen = frame_;
        ++source.pendingFrames;
    }
    return source.pendingFrames < kSettleFrames ? nearest : nullptr;
}

bool SpriteTextures::LargeSvg(SpriteId sprite, Vec2 pixels) {
    Source& source = SourceOf(sprite);
    if (source.state == Source::State::Unloaded) Load(sprite, source);
    if (source.state != Source::State::Svg) return false;
    const int w = WholePixels(pixels.x, maxWidth_), h = WholePixels(pixels.y, maxHeight_);
    // The product is taken in 64 bits. 512 x 512 is exactly the limit and not yet large; 513 x 512
    // is.
    return static_cast<std::int64_t>(w) * h > kLargePixels;
}

SDL_Surface* SpriteTextures::Rasterise(const Source& source, const Entry& e) {
    if (e.tile.column == kWhole.column) return source.svg->Rasterise(e.width, e.height);
    if (e.tile.column == kPreview.column) return source.svg->Rasterise(e.pictureWidth, e.pictureHeight);
    // For a picture of 1000 x 600, tile (1, 1) starts at (512, 512) and is 488 x 88, the sizes
    // Find put in the entry.
    const SDL_Rect part{e.tile.column * kTileSize, e.tile.row * kTileSize, e.pictureWidth, e.pictureHeight};
    return source.svg->RasteriseRegion(e.width, e.height, part);
}

SpriteTextures::Texture SpriteTextures::Find(SpriteId sprite, Vec2 pixels, bool silhouette, TileIndex tile) {
    if (!sprite) return {};
    // Within a frame nothing is freed or rounded differently, and a stand-in counts frames, not
    // calls: the same question gets the same answer.
    for (const Recent& r : recent_)
        if (r.known && sprite == r.sprite && pixels == r.pixels && silhouette == r.silhouette &&
            tile.column == r.tile.column && tile.row == r.tile.row)
            return r.texture;
    const bool whole = tile.column == kWhole.column, preview = tile.column == kPreview.column;
    Source& source = SourceOf(sprite);
    if (source.state == Source::State::Unloaded) Load(sprite, source);
    Entry* entry = nullptr;
    if (source.state == Source::State::Bitmap) {
        entry = &source.entries.front();
    } else if (source.state == Source::State::Svg) {
        const int w = WholePixels(pixels.x, maxWidth_), h = WholePixels(pixels.y, maxHeight_);
        // Tiles that begin beyond the picture give an empty texture rather than an error: at a
        // width of 1000, column 1 starts at 512 and exists, column 2 would start at 1024.
        if (!whole && !preview && (tile.column < 0 || tile.row < 0 || tile.column * kTileSize >= w || tile.row * kTileSize >= h))
            return {};
        for (Entry& e : source.entries)
            if (e.width == w && e.height == h && e.tile.column == tile.column && e.tile.row == tile.row) entry = &e;
        if (!entry && whole) entry = StandIn(source, w, h);
        if (!entry) {
            Entry e{w, h, tile};
            e.pictureWidth = whole ? w : preview ? std::max(1, w / kPreviewDivisor) : std::min(kTileSize, w - tile.column * kTileSize);
            e.pictureHeight = whole ? h : preview ? std::max(1, h / kPreviewDivisor) : std::min(kTileSize, h - tile.row * kTileSize);
            // The entry goes in before it has a texture. A tile held back by the frame's limit
            // leaves it empty, and a later call fills it. The pointer is taken after push_back,
            // which may move the entries.
            source.entries.push_back(e);
            entry = &source.entries.back();
        }
        // A reference into the entry, so a picture set by StartProgressive shows up here and skips
        // the full rasterisation below. If the preview fails, this stays null and the picture is
        // made in full on this thread.
        SDL_Texture*& wanted = silhouette ? entry->silhouette : entry->picture;
        if (!wanted && !silhouette && whole && worker_ && entry->width * entry->height > kLargePixels)
            StartProgressive(sprite, source, *entry);
        // In a window the tiles of a picture new on screen come a few a frame, the preview
        // standing in for the rest (Preview), so its first frame does not wait for them all.
        if (!wanted && !whole && !preview && worker_ && tilesThisFrame_ >= kTilesPerFrame) return {};
        if (!wanted && !whole && !preview) ++tilesThisFrame_;
        if (!wanted) {
            ++rasterisations_;
            if (!silhouette && whole) {
                entry->pictureWidth = entry->width;
                entry->pictureHeight = entry->height;
            }
            if (SDL_Surface* surface = Rasterise(source, *entry)) {
                wanted = MakeTexture(surface, silhouette);
                SDL_FreeSurface(surface);
            }
        }
        if (!wanted) {
            // Drawing failed once at this size; it would fail again every frame.
            Log::Error("sprite \"" + std::string(sprite.name()) + "\" cannot be drawn; it draws nothing from now on");
            // The recent answers have to go before the textures they point to are freed. A worker
            // result that arrives later finds no entry and is dropped.
            Forget();
            for (Entry& e : source.entries) Free(e);
            source.entries.clear();
            source.state = Source::State::Missing;
            return {};
        }
    } else {
        return {};
    }
    entry->lastUsed = frame_;
    Texture found{entry->picture, entry->pictureWidth, entry->pictureHeight};
    // A whole silhouette is rasterised at full size even while the picture is still a preview, so
    // it reports the entry's size, not the picture's.
    if (silhouette)
        found = whole ? Texture{entry->silhouette, entry->width, entry->height} : Texture{entry->silhouette, found.width, found.height};
    // Newest first; the oldest of the four answers drops out.
    std::copy_backward(recent_.begin(), recent_.end() - 1, recent_.end());
    recent_.front() = {sprite, pixels, tile, silhouette, true, found};
    return found;
}

bool SpriteTextures::StartProgressive(SpriteId sprite, Source& source, Entry& entry) {
    const int w = std::max(1, entry.width / kPreviewDivisor), h = std::max(1, entry.height / kPreviewDivisor);
    ++rasterisations_;
    SDL_Surface* surface = source.svg->Rasterise(w, h);
    if (!surface) return false;
    entry.picture = MakeTexture(surface, false);
    SDL_FreeSurface(surface);
    if (!entry.picture) return false;
    entry.pictureWidth = w;
    entry.pictureHeight = h;
    entry.preview = true;
    // The result comes back by sprite index and size, not by pointer, because entries may move or
    // be erased while the worker draws.
    worker_->Submit({source.svg, entry.width, entry.height, sprite.index()});
    return true;
}

void SpriteTextures::TakeFinishedPictures() {
    if (!worker_) return;
    for (SvgRasteriser::Done& done : worker_->TakeDone()) {
        Entry* entry = nullptr;
        if (done.key < sources_.size())
            for (Entry& e : sources_[done.key].entries)
                if (e.preview && e.width == done.width && e.height == done.height) entry = &e;
        SDL_Texture* full = entry && done.surface ? MakeTexture(done.surface, false) : nullptr;
        if (done.surface) SDL_FreeSurface(done.surface);
        ++rasterisations_;
        // A picture the worker failed on keeps its preview: the failure is in the log.
        if (!entry || !full) continue;
        // MakeTexture counted the new texture; this counts the loss of the preview.
        ++textureChanges_;
        SDL_DestroyTexture(entry->picture);
        entry->picture = full;
        entry->pictureWidth = entry->width;
        entry->pictureHeight = entry->height;
        entry->preview = false;
    }
}

void SpriteTextures::FinishPictures() {
    // Putting in a finished picture destroys its preview, which a recent answer may still hold.
    Forget();
    if (!worker_) return;
    while (worker_->outstanding() > 0) {
        worker_->WaitForResult();
        TakeFinishedPictures();
    }
}

void SpriteTextures::EndFrame() {
    Forget();
    tilesThisFrame_ = 0;
    TakeFinishedPictures();
    ++frame_;
    // The sweep runs every 30 frames, so a texture goes 121 to 150 frames after its last use.
    // Bitmaps are skipped: their single entry is never made again.
    if (frame_ % 30 != 0) return;
    for (Source& s : sources_) {
        if (s.state != Source::State::Svg) continue;
        auto stale = [&](Entry& e) {
            if (frame_ - e.lastUsed <= kKeepFrames) return false;
            Free(e);
            return true;
        };
        s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), stale), s.entries.end());
    }
}

std::size_t SpriteTextures::textureCount() const {
    std::size_t n = 0;
    // A preview counts as one picture; an entry still waiting for its tile counts as none.
    for (const Source& s : sources_)
        for (const Entry& e : s.entries) n += (e.picture ? 1 : 0) + (e.silhouette ? 1 : 0);
    return n;
}

}  // namespace host
