/*
 * Turns sprite, particle, trail, rectangle and text draws into SDL_Renderer calls, for a window or
 * for an offscreen surface. BeginFrame reads the drawable size, clears and sets the viewport to
 * the play area; the draw calls follow, and EndFrame presents and then tells the sprite and text
 * caches that the frame is over. Callers give positions with y up, and ToSdl turns them over using
 * the play area's height, so they count from that viewport. Quads and trails gather in a shared
 * vertex and index list that FlushTriangles submits and empties before the next draw. Sprite
 * textures are tinted through ModulateSprite, which remembers what it set.
 */
#include "platform/render/SdlRenderBackend.hpp"

#include "platform/log/Log.hpp"
#include "platform/math/Round.hpp"
#include "platform/render/NullRenderBackend.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {
namespace {


// The comparisons are written so that NaN gives 0, as std::clamp of NaN gave before.
Uint8 Byte(float v) { return static_cast<Uint8>(RoundNonNegative(v > 0 ? (v < 1 ? v : 1.0f) * 255.0f : 0.0f)); }
SDL_Color SdlColor(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// SDL keeps the modulation on the texture until it is set again. Sprite textures must go through
// ModulateSprite instead, since a direct call here would leave its record out of step with the
// texture.
void Modulate(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// SDL's flip values are bits, so both together mean a flip on both axes.
SDL_RendererFlip FlipOf(bool x, bool y) {
    return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

bool SdlRenderBackend::HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    // The error_code overloads do not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::ForWindow(SDL_Window* window, bool vsync) {
    // Without a graphics device OpenGL would be Mesa's CPU rasteriser, which maps some 55 MB of
    // LLVM and spends more CPU than SDL's own software renderer: draw in software then.
    // STARWAKE_RENDERER=software or =accelerated chooses by hand.
    const char* choice = std::getenv("STARWAKE_RENDERER");
    // An empty variable counts as unset and leaves the choice to HasGraphicsDevice. A non-empty
    // value other than "software" asks for acceleration, even where no device was found.
    const bool software = choice && *choice ? std::string_view(choice) == "software" : !HasGraphicsDevice();
    SDL_Renderer* r = nullptr;
    if (software) {
        Log::Info("no graphics device: drawing in software");
    } else {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!r) Log::Info(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    }
    // Reached with null both when software was chosen and when the accelerated renderer could not
    // be made, so a failed acceleration still gives a working window.
    if (!r) {
        // The window's own pixels, not a hidden OpenGL picture of them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error(std::string("cannot draw into the window (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    Log::Info(std::string("renderer: ") + info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    // The vsync passed on is what the renderer reports, not what was asked for: the software
    // fallback is created without the flag even when the caller wanted it. There is no surface,
    // and large pictures may start as previews.
    return std::unique_ptr<SdlRenderBackend>(
        new SdlRenderBackend(r, window, nullptr, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, true));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Offscreen(ScreenSize size, bool progressive) {
    if (size.width < 1 || size.height < 1) {
        Log::Error("an offscreen picture needs a size of at least 1x1, not " + std::to_string(size.width) + "x" +
                   std::to_string(size.height));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        Log::Error(std::string("cannot draw offscreen (") + SDL_GetError() + ")");
        // SDL_GetError is read before this. The surface exists but no back end has taken it over
        // yet, so it is released here.
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(r, nullptr, surface, false, progressive));
}

// Takes over the renderer and the surface, but not the window. The fonts are made before the text
// textures, which keep using them. Snapping follows the renderer actually obtained, so a window
// that fell back to software snaps as an offscreen picture does. The size is read last, so
// screenSize() is usable before the first frame.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool vsync,
                                   bool progressive)
    : renderer_(renderer), window_(window), surface_(surface), vsync_(vsync) {
    sprites_ = std::make_unique<SpriteTextures>(renderer_, progressive);
    fonts_ = std::make_unique<FontLibrary>();
    texts_ = std::make_unique<TextTextures>(renderer_, *fonts_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    snap_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    RefreshScreenSize();
}

// The order matters: the text textures use the font library, and both texture caches hold textures
// that SDL_DestroyRenderer would free under them. The surface goes last because the renderer draws
// into it.
SdlRenderBackend::~SdlRenderBackend() {
    texts_.reset();
    fonts_.reset();
    sprites_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// When the size cannot be read, or is zero in either direction, the previous size and box stay, so
// later layout never works with an empty play area.
void SdlRenderBackend::RefreshScreenSize() {
    int w = 0, h = 0;
    if (surface_) {
        w = surface_->w;
        h = surface_->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return;
    }
    if (w > 0 && h > 0) {
        output_ = {w, h};
        box_ = Letterbox::Of(output_);
        size_ = box_.area;
    }
}

void SdlRenderBackend::BeginFrame(Color clear) {
    RefreshScreenSize();
    const SDL_Color c = SdlColor(clear);
    // The bars black, then the play area in the clear colour; drawing keeps to the area.
    // Without bars one clear does it: a second pass over the frame costs the software renderer
    // as much as a thousand bullets.
    SDL_RenderSetViewport(renderer_, nullptr);
    // The play area differs in size from the drawable exactly when there is something to leave
    // black around it.
    const bool bars = !(size_ == output_);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    }
    // SDL_RenderClear fills the whole target whatever the viewport is. That is why the play area
    // needs a separate fill below when there are bars.
    SDL_RenderClear(renderer_);
    const SDL_Rect area{box_.left, box_.top, size_.width, size_.height};
    SDL_RenderSetViewport(renderer_, &area);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // an opaque fill, not a blend
        SDL_RenderFillRect(renderer_, nullptr);
        // Blending has to be back on before drawing starts: DrawRect relies on this mode for
        // translucent rectangles and does not set it itself.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    spritesDrawn_ = 0;
}

void SdlRenderBackend::DrawSprite(const SpriteDraw& d) {
    const Vec2 uvSize = d.uvMax - d.uvMin;
    // The tests are negated so that NaN is rejected along with zero and negative values; this also
    // keeps the division by uvSize below valid.
    if (!(d.size.x > 0) || !(d.size.y > 0) || !(uvSize.x > 0) || !(uvSize.y > 0) || !(d.tint.a > 0)) return;
    const bool partial = d.uvMin != Vec2{0, 0} || d.uvMax != Vec2{1, 1};
    const SDL_FPoint c = ToSdl(d.center);
    SDL_FRect dst{c.x - d.size.x * 0.5f, c.y - d.size.y * 0.5f, d.size.x, d.size.y};
    const SDL_RendererFlip flip = FlipOf(d.flipX, d.flipY);
    const bool turned = d.rotation != 0 || flip != SDL_FLIP_NONE;
    // The texture holds the whole picture at the size the whole would have on screen.
    Vec2 whole{d.size.x / uvSize.x, d.size.y / uvSize.y};
    if (snap_ && !turned) {
        // The software renderer truncates positions towards zero. Each edge goes to the nearest
        // pixel boundary instead, every edge by the same rule (halves up), so sprites that meet
        // share their edge at any position and scale: no column is left out (a dark seam) or
        // drawn twice (a bright one). A sprite covers the pixels whose centres it covers.
        const float x0 = Floor(dst.x + 0.5f), x1 = Floor(dst.x + dst.w + 0.5f);
        const float y0 = Floor(dst.y + 0.5f), y1 = Floor(dst.y + dst.h + 0.5f);
        // A sprite that covers no pixel centre draws nothing: from 10.6 to 11.0 both edges round
        // to 11. Two sprites meeting at 10.3 both put that edge at 10.
        if (x1 <= x0 || y1 <= y0) return;
        dst = {x0, y0, x1 - x0, y1 - y0};
        // A picture at its drawn size is copied without being stretched (much faster).
        if (!partial) whole = {dst.w, dst.h};
        // Tiles serve upright, whole pictures under the software renderer. Turned or cropped
        // sprites, and the accelerated renderer, use a single picture.
        if (!partial && sprites_->Tiled(d.sprite, whole)) {
            DrawTiles(d, dst);
            return;
        }
    }
    const SpriteTextures::Texture t = sprites_->Picture(d.sprite, whole);
    if (!t.texture) return;
    SDL_Rect src{};
    if (partial) {
        const auto x0 = static_cast<int>(std::lround(std::clamp(d.uvMin.x, 0.0f, 1.0f) * static_cast<float>(t.width)));
        const auto x1 = static_cast<int>(std::lround(std::clamp(d.uvMax.x, 0.0f, 1.0f) * static_cast<float>(t.width)));
        // Sprite v runs up while texture rows run down, so the top row comes from uvMax.y. With v
        // from 0.5 to 1 and a height of 64, rows 0 to 32 are taken, the upper half. Clamping keeps
        // the crop inside the picture.
        const auto y0 = static_cast<int>(std::lround((1 - std::clamp(d.uvMax.y, 0.0f, 1.0f)) * static_cast<float>(t.height)));
        const auto y1 = static_cast<int>(std::lround((1 - std::clamp(d.uvMin.y, 0.0f, 1.0f)) * static_cast<float>(t.height)));
        if (x1 <= x0 || y1 <= y0) return;
        src = {x0, y0, x1 - x0, y1 - y0};
    }
    // The picture and its silhouette go through the same copy, so the overlay lands exactly on the
    // sprite. SDL turns clockwise for positive angles, hence the minus sign; the null centre turns
    // it about the middle of dst.
    auto copy = [&](SDL_Texture* texture) {
        if (turned)
            SDL_RenderCopyExF(renderer_, texture, partial ? &src : nullptr, &dst, -d.rotation, nullptr, flip);
        else
            SDL_RenderCopyF(renderer_, texture, partial ? &src : nullptr, &dst);
    };
    ModulateSprite(t.texture, d.tint);
    copy(t.texture);
    ++spritesDrawn_;
    if (d.overlay.a > 0) {
        const SpriteTextures::Texture s = sprites_->Silhouette(d.sprite, whole);
        if (!s.texture) return;
        // Multiplying by the tint's alpha makes the overlay fade with its sprite: an overlay of
        // 0.5 on a sprite at 0.5 is drawn at 0.25.
        ModulateSprite(s.texture, {d.overlay.r, d.overlay.g, d.overlay.b, d.overlay.a * d.tint.a});
        copy(s.texture);
    }
}

// Expects dst already snapped to whole pixels by DrawSprite, since its values are cut to int here.
// Only tiles meeting the play area are requested, so the parts of a large picture outside it cost
// nothing.
void SdlRenderBackend::DrawTiles(const SpriteDraw& d, const SDL_FRect& dst) {
    constexpr int kTile = SpriteTextures::kTileSize;
    const Vec2 whole{dst.w, dst.h};
    const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    // The tiles that meet the play area (the viewport, from 0 to its size).
    const int firstColumn = std::max(0, -left / kTile), firstRow = std::max(0, -top / kTile);
    // With tiles of 100 pixels, left at 50 and an area 800 wide, 749 / 100 gives column 7, which
    // starts at 750 and is the last to show. With left at -250, the first column is 2.
    const int lastColumn = std::min((width - 1) / kTile, (size_.width - 1 - left) / kTile);
    const int lastRow = std::min((height - 1) / kTile, (size_.height - 1 - top) / kTile);
    // Needed because integer division truncates towards zero. With 100-pixel tiles and an
    // 800-pixel area, a left of 810 gives -11 / 100 = 0, so column 0 would be drawn though it lies
    // outside.
    if (left >= size_.width || top >= size_.height || left + width <= 0 || top + height <= 0) return;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const SpriteTextures::TileIndex tile{column, row};
            const int x = column * kTile, y = row * kTile;
            // Tiles at the right and bottom edges may be smaller: a picture 250 wide with
            // 100-pixel tiles ends in one of 50.
            const int w = std::min(kTile, width - x), h = std::min(kTile, height - y);
            const SDL_FRect at{static_cast<float>(left + x), static_cast<float>(top + y), static_cast<float>(w),
                               static_cast<float>(h)};
            const SpriteTextures::Texture t = sprites_->Tile(d.sprite, whole, tile, false);
            if (!t.texture) {
                // Not made yet: the same part of the preview, scaled up.
                const SpriteTextures::Texture p = sprites_->Preview(d.sprite, whole);
                if (!p.texture) continue;
                // Both ends of a part are scaled by the same rule, so neighbouring parts normally
                // meet: in a picture 1000 wide with a preview of 150, the span 100 to 200 maps to
                // 15 to 30. The 64-bit product cannot overflow, and a part is at least one preview
                // pixel wide and high.
                const auto scaled = [](int v, int from, int to) { return static_cast<int>(static_cast<std::int64_t>(v) * to / from); };
                const int px = scaled(x, width, p.width), py = scaled(y, height, p.height);
                const SDL_Rect part{px, py, std::max(1, scaled(x + w, width, p.width) - px),
                                    std::max(1, scaled(y + h, height, p.height) - py)};
                ModulateSprite(p.texture, d.tint);
                SDL_RenderCopyF(renderer_, p.texture, &part, &at);
                // The overlay waits too; it is drawn once the tile itself exists.
                continue;
            }
            ModulateSprite(t.texture, d.tint);
            SDL_RenderCopyF(renderer_, t.texture, nullptr, &at);
            if (d.overlay.a > 0) {
                const SpriteTextures::Texture s = sprites_->Tile(d.sprite, whole, tile, true);
                if (!s.texture) continue;
                ModulateSprite(s.texture, {d.overlay.r, d.overlay.g, d.overlay.b, d.overlay.a * d.tint.a});
                SDL_RenderCopyF(renderer_, s.texture, nullptr, &at);
            }
        }
    // Counts the sprite once, however many tiles it took.
    ++spritesDrawn_;
}

// Looks the texture up in a few records and skips the SDL calls when the colour already matches. A
// known texture with a new colour updates its record in place; an unknown one takes the next slot
// in turn, replacing the oldest entry.
void SdlRenderBackend::ModulateSprite(SDL_Texture* texture, Color color) {
    // The records are keyed by pointer, which may stand for a different texture once the sprite
    // textures have changed, so they are all dropped.
    if (sprites_->textureChanges() != modulatedChanges_) {
        modulated_ = {};
        modulatedChanges_ = sprites_->textureChanges();
    }
    Modulated* slot = nullptr;
    for (Modulated& m : modulated_)
        if (m.texture == texture) slot = &m;
    if (slot && slot->color == color) return;
    Modulate(texture, color);
    if (!slot) {
        slot = &modulated_[nextModulated_];
        nextModulated_ = (nextModulated_ + 1) % modulated_.size();
    }
    *slot = {texture, color};
}

// Turns the corners about the centre while y still runs up, so positive angles are
// counter-clockwise on screen, and converts to SDL's axes afterwards. It only queues the quad;
// FlushTriangles draws it.
void SdlRenderBackend::AddQuad(Vec2 center, Vec2 size, float rotation, Color color, SDL_FPoint uv0, SDL_FPoint uv1) {
    const float cs = std::cos(rotation * kDegToRad), sn = std::sin(rotation * kDegToRad);
    const SDL_Color col = SdlColor(color);
    // Indices are relative to the vertices already queued, so many quads share one call: the
    // second quad starts at 4 and adds 4, 5, 6, 4, 6, 7.
    const int first = static_cast<int>(vertices_.size());
    // Bottom-left, bottom-right, top-right, top-left on the screen (y up); texture v runs down.
    const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const float x = sx[i] * size.x * 0.5f, y = sy[i] * size.y * 0.5f;
        const Vec2 p{center.x + x * cs - y * sn, center.y + x * sn + y * cs};
        vertices_.push_back({ToSdl(p), col, {sx[i] < 0 ? uv0.x : uv1.x, sy[i] < 0 ? uv1.y : uv0.y}});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
}

// Draws the queued triangles, with plain vertex colours when the texture is null. The lists are
// emptied even if nothing was drawn, because the next batch counts on starting from none; clearing
// keeps their memory for reuse.
void SdlRenderBackend::FlushTriangles(SDL_Texture* texture) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderBackend::DrawParticles(SpriteId sprite, std::span<const ParticleQuad> particles) {
    if (particles.empty()) return;
    SDL_Texture* texture = nullptr;
    if (sprite) {
        // One picture for the batch, at the largest particle's size; smaller ones scale it down.
        float largest = 0;
        for (const ParticleQuad& p : particles) largest = std::max(largest, p.size);
        if (!(largest > 0)) return;
        texture = sprites_->Picture(sprite, {largest, largest}).texture;
        if (!texture) return;
        // The particles' colours travel in their vertices, so the shared texture is put back to
        // plain white in case a sprite left its tint on it.
        ModulateSprite(texture, Color::White());
    }
    for (const ParticleQuad& p : particles)
        if (p.size > 0 && p.color.a > 0) AddQuad(p.center, {p.size, p.size}, p.rotation, p.color);
    FlushTriangles(texture);
}

// Builds a strip with two vertices per point, one on each side, and two triangles per segment.
// Fewer than two points have no segment and draw nothing.
void SdlRenderBackend::DrawTrail(std::span<const TrailVertex> points) {
    if (points.size() < 2) return;
    Vec2 normal{0, 1};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The strip's side at each point is square to the line through its neighbours.
        const Vec2 before = points[i > 0 ? i - 1 : i].position;
        const Vec2 after = points[i + 1 < points.size() ? i + 1 : i].position;
        const Vec2 along = after - before;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Where the neighbours nearly coincide there is no direction to use, so the last normal
        // (straight up at the start) is kept rather than dividing by almost zero. A direction of
        // (3, 4) gives the normal (-0.8, 0.6).
        if (length > 1e-4f) normal = {-along.y / length, along.x / length};
        const Vec2 side = normal * (points[i].width * 0.5f);
        const SDL_Color c = SdlColor(points[i].color);
        vertices_.push_back({ToSdl(points[i].position + side), c, {0, 0}});
        vertices_.push_back({ToSdl(points[i].position - side), c, {0, 1}});
        if (i == 0) continue;
        // The first vertex of the previous point, counting from an empty list. Point 1 joins
        // vertices 0 to 3 with triangles 0, 1, 2 and 1, 3, 2; point 2 starts from vertex 2.
        const int a = static_cast<int>(2 * (i - 1));
        for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices_.push_back(k);
    }
    FlushTriangles(nullptr);
}

void SdlRenderBackend::DrawRect(const RectDraw& r) {
    if (!(r.size.x > 0) || !(r.size.y > 0) || !(r.color.a > 0)) return;
    // An upright rectangle needs no vertices and goes straight to SDL's fill; a turned one becomes
    // two triangles.
    if (r.rotation == 0) {
        const SDL_Color c = SdlColor(r.color);
        const SDL_FPoint p = ToSdl(r.center);
        const SDL_FRect rect{p.x - r.size.x * 0.5f, p.y - r.size.y * 0.5f, r.size.x, r.size.y};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    AddQuad(r.center, r.size, r.rotation, r.color);
    FlushTriangles(nullptr);
}

void SdlRenderBackend::DrawText(const TextDraw& t) {
    // The lower limit of 0.5 guarantees that rounding gives at least 1 pixel, so the scale below
    // never divides by zero.
    if (t.text.empty() || !(t.pixelSize >= 0.5f) || !(t.color.a > 0)) return;
    // Glyphs are drawn at whole pixel sizes and scaled by the rest.
    const int pixels = static_cast<int>(std::lround(std::min(t.pixelSize, 1024.0f)));
    const float scale = t.pixelSize / static_cast<float>(pixels);
    const TextTextures::Align align = t.pivot.x < 0.25f   ? TextTextures::Align::Left
                                      : t.pivot.x > 0.75f ? TextTextures::Align::Right
                                                          : TextTextures::Align::Center;
    // The wrap width is converted to the glyphs' own pixels. At size 2048 the glyphs are made at
    // 1024 and scaled by 2, so a width of 500 wraps at 250. Zero means no wrapping.
    const int wrap = t.wrapWidth > 0 ? static_cast<int>(std::ceil(t.wrapWidth / scale)) : 0;
    const TextTextures::Block b = texts_->Get(t.text, t.font, pixels, wrap, align);
    if (!b.texture) return;
    const float w = static_cast<float>(b.width) * scale, h = static_cast<float>(b.height) * scale;
    const SDL_FPoint at = ToSdl(t.position);
    // The pivot is a fraction of the block with y up: (0, 0) puts its bottom-left corner on the
    // position, and (0, 1) its top-left.
    SDL_FRect dst{at.x - t.pivot.x * w, at.y - (1 - t.pivot.y) * h, w, h};
    Modulate(b.texture, t.color);
    if (t.rotation == 0) {
        // Upright text on whole pixels keeps its glyphs sharp.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        SDL_RenderCopyF(renderer_, b.texture, nullptr, &dst);
        return;
    }
    // SDL measures the turning point from dst's corner, so this offset brings it back to
    // t.position and the text turns about the point the caller gave.
    const SDL_FPoint pivot{t.pivot.x * w, (1 - t.pivot.y) * h};
    SDL_RenderCopyExF(renderer_, b.texture, nullptr, &dst, -t.rotation, &pivot, SDL_FLIP_NONE);
}

void SdlRenderBackend::EndFrame() {
    // Taken before presenting, because a window's back buffer need not hold the frame afterwards.
    // An offscreen back end needs no copy, as its surface remains readable.
    if (!surface_ && keepFrames_) Capture(kept_);
    SDL_RenderPresent(renderer_);
    sprites_->EndFrame();
    texts_->EndFrame();
}

Vec2 SdlRenderBackend::MeasureText(std::string_view text, std::string_view font, float pixelSize) const {
    if (!fonts_->usable()) return NullRenderBackend().MeasureText(text, font, pixelSize);
    if (text.empty() || !(pixelSize > 0)) return {};
    // Unlike DrawText, measuring accepts sizes below 0.5: the glyphs are measured at 1 pixel and
    // the result is scaled down.
    const int pixels = std::max(1, static_cast<int>(std::lround(std::min(pixelSize, 1024.0f))));
    return texts_->Measure(text, font, pixels) * (pixelSize / static_cast<float>(pixels));
}

Vec2 SdlRenderBackend::MeasureWrappedText(std::string_view text, std::string_view font, float pixelSize, float wrapWidth) const {
    if (!fonts_->usable() || !(wrapWidth > 0)) return MeasureText(text, font, pixelSize);
    if (text.empty() || !(pixelSize >= 0.5f)) return {};
    // The block DrawText lays out: whole-pixel glyphs, wrapped at the width in their pixels.
    const int pixels = static_cast<int>(std::lround(std::min(pixelSize, 1024.0f)));
    const float scale = pixelSize / static_cast<float>(pixels);
    const int wrap = static_cast<int>(std::ceil(wrapWidth / scale));
    // Uses the same rounding, scale and wrap width as DrawText, so the measured box matches the
    // drawn one.
    const TextTextures::Block b = texts_->Get(text, font, pixels, wrap, TextTextures::Align::Left);
    return Vec2{static_cast<float>(b.width), static_cast<float>(b.height)} * scale;
}

bool SdlRenderBackend::Capture(PixelImage& out) const {
    // The whole drawable, bars included (reading keeps to the viewport).
    out.width = output_.width;
    out.height = output_.height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer_, &area);
    SDL_RenderSetViewport(renderer_, nullptr);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4);
    // The viewport goes back before the result is checked, so a failed read does not leave later
    // drawing spread over the bars.
    SDL_RenderSetViewport(renderer_, &area);
    if (read != 0) {
        Log::Error(std::string("cannot read the frame back (") + SDL_GetError() + ")");
        // Emptying the picture makes a failed capture visible later: ReadPixels returns false for
        // an empty kept frame instead of handing out an older one.
        out = {};
        return false;
    }
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

// A window gives the last frame EndFrame kept, so it needs SetKeepFrames(true) and a finished
// frame. Offscreen, the surface is read as it stands; call it after EndFrame, since SDL may hold
// drawing back until the present.
bool SdlRenderBackend::ReadPixels(PixelImage& out) const {
    if (!surface_) {
        if (kept_.rgba.empty()) return false;
        out = kept_;
        return true;
    }
    out.width = surface_->w;
    out.height = surface_->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    if (SDL_ConvertPixels(out.width, out.height, surface_->format->format, surface_->pixels, surface_->pitch,
                          SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0)
        return false;
    // A screen is opaque; blending nearly opaque pictures leaves the surface's alpha a shade low.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

}  // namespace host
