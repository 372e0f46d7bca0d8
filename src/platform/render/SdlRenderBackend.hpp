#pragma once
// The render back end over SDL_Renderer: in a window (an accelerated renderer synchronised to
// the display where one works, else SDL's software renderer), or offscreen into a surface
// through the software renderer, which needs no display (screenshots, tests, benchmarks).
//
// Sprites come from SpriteTextures (SVG rasterised at the size drawn), text from TextTextures
// with fonts from FontLibrary. Tint multiplies a picture's colour and alpha; the overlay is the
// sprite's white silhouette drawn over it, tinted by the overlay colour with its alpha as the
// strength (so an opaque pixel becomes colour × a + picture × (1 − a)). Particles, trails and
// rectangles are drawn as triangles with per-vertex colours. Frames are drawn into the
// drawable's Letterbox area, whose size screenSize() reports; ReadPixels gives the whole
// drawable, bars included.
#include "platform/render/FontLibrary.hpp"
#include "platform/render/Letterbox.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/SpriteTextures.hpp"
#include "platform/render/TextTextures.hpp"

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

namespace host {

class SdlRenderBackend : public RenderBackend {
public:
    /// Draws into `window` (not owned; it must outlive the back end), synchronised to the
    /// display when `vsync`. Null, with the reason in the log, when no renderer works.
    static std::unique_ptr<SdlRenderBackend> ForWindow(SDL_Window* window, bool vsync = true);
    /// Whether the machine has a graphics device for accelerated drawing (false on a Linux
    /// machine without /dev/dri or an NVIDIA device, where the window is drawn in software).
    static bool HasGraphicsDevice();
    /// Draws offscreen into a surface of `size` pixels with the software renderer. Null, with
    /// the reason in the log, for a size below 1x1 or when SDL cannot make the surface.
    /// Offscreen pictures are whole from the first frame unless `progressive` (as in a window:
    /// large pictures start as previews, see SpriteTextures).
    static std::unique_ptr<SdlRenderBackend> Offscreen(ScreenSize size, bool progressive = false);

    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// True when presenting waits for the display (the frame rate is the display's).
    bool vsync() const { return vsync_; }
    /// Reads the drawable size again (a window was resized or moved to another display).
    void RefreshScreenSize();
    /// Window back ends: keep a copy of each finished frame for ReadPixels (costly; off by
    /// default). Offscreen back ends always can read their surface.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }

    /// Sprites put on the screen since the last BeginFrame (those whose picture loaded).
    std::size_t spritesDrawn() const { return spritesDrawn_; }

    SpriteTextures& sprites() { return *sprites_; }
    TextTextures& texts() { return *texts_; }

    ScreenSize screenSize() const override { return size_; }
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void DrawParticles(SpriteId sprite, std::span<const ParticleQuad> particles) override;
    void DrawTrail(std::span<const TrailVertex> points) override;
    void DrawRect(const RectDraw& rect) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override;
    Vec2 MeasureText(std::string_view text, std::string_view font, float pixelSize) const override;
    Vec2 MeasureWrappedText(std::string_view text, std::string_view font, float pixelSize, float wrapWidth) const override;
    bool ReadPixels(PixelImage& out) const override;

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool vsync, bool progressive);

    /// Screen pixels (y up) to SDL's (y down).
    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, static_cast<float>(size_.height) - p.y}; }
    void AddQuad(Vec2 center, Vec2 size, float rotation, Color color, SDL_FPoint uv0 = {0, 0}, SDL_FPoint uv1 = {1, 1});
    void FlushTriangles(SDL_Texture* texture);
    bool Capture(PixelImage& out) const;
    /// Draws an upright, whole-pixel sprite `dst` (viewport pixels) of a tiled picture: the
    /// tiles on screen, each at its whole-pixel place, so they meet without seams.
    void DrawTiles(const SpriteDraw& sprite, const SDL_FRect& dst);
    /// Sets a sprite texture's colour and alpha modulation, unless it is set so already.
    void ModulateSprite(SDL_Texture* texture, Color color);

    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SDL_Surface* surface_;  // offscreen target, owned; null for a window
    bool vsync_;
    bool keepFrames_ = false;
    bool snap_ = false;  // whole-pixel edges for upright sprites (the software renderer)
    ScreenSize size_;    // the play area
    ScreenSize output_;  // the whole drawable
    Letterbox box_;
    // Held by pointer so they can go before the renderer that owns their textures. Measuring
    // caches what it measured, so they change under a const MeasureText.
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextTextures> texts_;
    std::size_t spritesDrawn_ = 0;
    // The sprite textures modulated last and how (a frame of bullets tints the same few
    // pictures white thousands of times); valid while the sprite textures' change count is the
    // one noted.
    struct Modulated {
        SDL_Texture* texture = nullptr;
        Color color;
    };
    std::array<Modulated, 4> modulated_;
    std::size_t nextModulated_ = 0;  // the slot a new texture takes
    std::uint64_t modulatedChanges_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    PixelImage kept_;
};

}  // namespace host
