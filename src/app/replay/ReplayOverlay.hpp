#pragma once
// What a replay in a window draws over each frame of the game's world and interface: a caption
// at the foot of the screen (how to pause, leave or skip), and in a death recap its marks: a
// ring about the ship's hurt core (where enemy fire hurts it) all through the recap, and once
// the fatal hit has landed, a ring about its cause with the cause's name beside it. A render back
// end that passes every call on to the window's and adds these as the frame ends, so the game
// itself never sees them.
#include "platform/render/RenderBackend.hpp"

#include <string>

namespace host {
class Engine;
}
class FatalHit;

class ReplayOverlay : public host::RenderBackend {
public:
    /// `game` is the engine whose scene is drawn (it outlives this).
    ReplayOverlay(host::RenderBackend& window, const host::Engine& game) : window_(window), game_(game) {}

    /// Draws a recap's marks from now on, of `fatal` (which outlives this).
    void MarkRecap(const FatalHit& fatal) { fatal_ = &fatal; }
    /// The caption drawn from the next frame on; empty for none.
    void Caption(std::string text) { caption_ = std::move(text); }
    const std::string& caption() const { return caption_; }

    host::ScreenSize screenSize() const override { return window_.screenSize(); }
    void BeginFrame(host::Color clear) override { window_.BeginFrame(clear); }
    void DrawSprite(const host::SpriteDraw& sprite) override { window_.DrawSprite(sprite); }
    void DrawParticles(host::SpriteId sprite, std::span<const host::ParticleQuad> particles) override {
        window_.DrawParticles(sprite, particles);
    }
    void DrawTrail(std::span<const host::TrailVertex> points) override { window_.DrawTrail(points); }
    void DrawRect(const host::RectDraw& rect) override { window_.DrawRect(rect); }
    void DrawText(const host::TextDraw& text) override { window_.DrawText(text); }
    /// Draws the marks, then ends the window's frame.
    void EndFrame() override;
    bool drawsFrames() const override { return window_.drawsFrames(); }
    host::Vec2 MeasureText(std::string_view text, std::string_view font, float pixelSize) const override {
        return window_.MeasureText(text, font, pixelSize);
    }
    host::Vec2 MeasureWrappedText(std::string_view text, std::string_view font, float pixelSize,
                                  float wrapWidth) const override {
        return window_.MeasureWrappedText(text, font, pixelSize, wrapWidth);
    }
    bool ReadPixels(host::PixelImage& out) const override { return window_.ReadPixels(out); }

    /// The ring's colour, and the hurt core's; the caption's.
    static constexpr host::Color kCauseColor{1.0f, 0.84f, 0.2f, 1}, kCoreColor{0.35f, 1.0f, 0.95f, 1};
    static constexpr host::Color kCaptionColor{0.9f, 0.97f, 1.0f, 1};

private:
    /// A ring of short strokes about `center`, `radius` and `width` in pixels.
    void Ring(host::Vec2 center, float radius, float width, host::Color color);
    void Label(host::Vec2 circle, float radius, float scale);
    /// `text` in `color` at `size` pixels, centred at `at` on a dark plate `plate` pixels large.
    void Plate(const std::string& text, host::Vec2 at, host::Vec2 plate, float size, host::Color color);
    void Marks(float scale);
    void DrawCaption(float scale);

    host::RenderBackend& window_;
    const host::Engine& game_;
    const FatalHit* fatal_ = nullptr;
    std::string caption_;
};
