#pragma once
// The interface of a renderer back end (SDL, or the null one of headless runs and tests). The
// application provides one as an engine service (engine.Provide<RenderBackend>(&backend)).
// Each frame the draw pass calls BeginFrame, the draw calls back to front, then EndFrame.
// Draw calls must not keep the views inside the records after they return.
#include "platform/math/Vec.hpp"
#include "platform/render/DrawCommands.hpp"

#include <span>
#include <string_view>

namespace host {

class Engine;

struct ScreenSize {
    int width = 0, height = 0;
    constexpr bool operator==(const ScreenSize&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// The drawable size in pixels.
    virtual ScreenSize screenSize() const = 0;

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& sprite) = 0;
    /// Particles of one system, all with the same picture (no sprite: solid squares).
    virtual void DrawParticles(SpriteId sprite, std::span<const ParticleQuad> particles) = 0;
    /// One trail strip, oldest point first.
    virtual void DrawTrail(std::span<const TrailVertex> points) = 0;
    virtual void DrawRect(const RectDraw& rect) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    virtual void EndFrame() = 0;
    /// False when the frames are neither shown nor read (a headless run's null back end): the
    /// draw pass then begins and ends each frame without building it. Visibility does not
    /// depend on drawing, so the game runs the same.
    virtual bool drawsFrames() const { return true; }

    /// The size in pixels that `text` takes at a line height of `pixelSize`, unwrapped.
    virtual Vec2 MeasureText(std::string_view text, std::string_view font, float pixelSize) const = 0;
    /// The size in pixels of the block `text` takes at `pixelSize`, wrapped at `wrapWidth`
    /// pixels (0: unwrapped) as DrawText wraps it. By default the unwrapped size.
    virtual Vec2 MeasureWrappedText(std::string_view text, std::string_view font, float pixelSize, float wrapWidth) const {
        (void)wrapWidth;
        return MeasureText(text, font, pixelSize);
    }
    /// Reads the last finished frame; false when the back end has no pixels (the null one).
    virtual bool ReadPixels(PixelImage& out) const = 0;

    /// The screen size from the engine's back end; 1280x720 (and a warning, once) without one,
    /// so conversions keep working in a set-up that forgot to provide it.
    static ScreenSize ScreenSizeOf(const Engine& engine);
};

}  // namespace host
