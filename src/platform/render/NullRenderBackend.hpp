#pragma once
// A back end that draws nothing: headless runs and tests. It reports a screen of a set size
// (1280x720 unless told otherwise), measures text as a fixed-pitch font (0.6 of the line height
// per character), and records the draw calls of the current frame for tests to inspect.
#include "platform/render/RenderBackend.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class NullRenderBackend : public RenderBackend {
public:
    enum class Kind { Sprite, Particles, Trail, Rect, Text };
    /// One draw call. Fields a kind does not have keep their defaults.
    struct Call {
        Kind kind = Kind::Sprite;
        SpriteId sprite;
        /// Sprite or rectangle centre, text position, first particle or trail point.
        Vec2 center;
        Vec2 size;
        float rotation = 0;
        bool flipX = false, flipY = false;
        /// Sprite tint, rectangle or text colour, first particle or trail point's colour.
        Color color;
        Color overlay = Color::Clear();
        Vec2 uvMin{0, 0}, uvMax{1, 1};
        std::string text;
        std::string font;
        float pixelSize = 0;
        Vec2 pivot;
        float wrapWidth = 0;
        /// Particles or trail points in the batch.
        int count = 0;
    };

    explicit NullRenderBackend(ScreenSize size = {1280, 720}) : size_(size) {}

    void SetScreenSize(ScreenSize size) { size_ = size; }
    /// When false, calls are only counted (no per-call copies).
    bool recording = true;
    /// When true, the draw pass makes no draw calls at all, only BeginFrame and EndFrame:
    /// headless runs, where nobody looks at the frames.
    bool discardFrames = false;

    /// The calls since the last BeginFrame, in order.
    const std::vector<Call>& calls() const { return calls_; }
    /// The number of draw calls since the last BeginFrame, recorded or not.
    std::size_t drawCount() const { return drawCount_; }
    std::int64_t framesBegun() const { return frames_; }
    std::int64_t framesEnded() const { return ended_; }
    Color clearColor() const { return clear_; }

    ScreenSize screenSize() const override { return size_; }
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void DrawParticles(SpriteId sprite, std::span<const ParticleQuad> particles) override;
    void DrawTrail(std::span<const TrailVertex> points) override;
    void DrawRect(const RectDraw& rect) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override { ++ended_; }
    bool drawsFrames() const override { return !discardFrames; }
    Vec2 MeasureText(std::string_view text, std::string_view font, float pixelSize) const override;
    bool ReadPixels(PixelImage& out) const override;

private:
    Call& Record(Kind kind);

    ScreenSize size_;
    std::vector<Call> calls_;
    std::size_t drawCount_ = 0;
    std::int64_t frames_ = 0, ended_ = 0;
    Color clear_ = Color::Black();
};

}  // namespace host
