/*
 * Stands in for a real renderer by counting draw calls and, while `recording` is set, copying
 * their arguments into a list. BeginFrame empties the list and the count, so both describe the
 * current frame and remain readable after EndFrame until the next BeginFrame. Text measurement is
 * pure arithmetic and needs no font.
 */
#include "platform/render/NullRenderBackend.hpp"

#include <algorithm>

namespace host {

void NullRenderBackend::BeginFrame(Color clear) {
    ++frames_;
    clear_ = clear;
    calls_.clear();
    drawCount_ = 0;
}

// The reference is good only until the next Record, since calls_ may reallocate as it grows.
NullRenderBackend::Call& NullRenderBackend::Record(Kind kind) {
    calls_.emplace_back();
    calls_.back().kind = kind;
    return calls_.back();
}

void NullRenderBackend::DrawSprite(const SpriteDraw& s) {
    // Counted before the recording check, so drawCount() is right even when calls() stays empty.
    ++drawCount_;
    if (!recording) return;
    Call& c = Record(Kind::Sprite);
    c.sprite = s.sprite;
    c.center = s.center;
    c.size = s.size;
    c.rotation = s.rotation;
    c.flipX = s.flipX;
    c.flipY = s.flipY;
    c.color = s.tint;
    c.overlay = s.overlay;
    c.uvMin = s.uvMin;
    c.uvMax = s.uvMax;
}

void NullRenderBackend::DrawParticles(SpriteId sprite, std::span<const ParticleQuad> particles) {
    ++drawCount_;
    if (!recording) return;
    Call& c = Record(Kind::Particles);
    c.sprite = sprite;
    c.count = static_cast<int>(particles.size());
    // The first particle stands for the batch; an empty batch is still recorded, with count 0.
    if (!particles.empty()) {
        c.center = particles.front().center;
        c.size = {particles.front().size, particles.front().size};
        c.color = particles.front().color;
    }
}

void NullRenderBackend::DrawTrail(std::span<const TrailVertex> points) {
    ++drawCount_;
    if (!recording) return;
    Call& c = Record(Kind::Trail);
    c.count = static_cast<int>(points.size());
    if (!points.empty()) {
        c.center = points.front().position;
        c.color = points.front().color;
    }
}

void NullRenderBackend::DrawRect(const RectDraw& r) {
    ++drawCount_;
    if (!recording) return;
    Call& c = Record(Kind::Rect);
    c.center = r.center;
    c.size = r.size;
    c.rotation = r.rotation;
    c.color = r.color;
}

void NullRenderBackend::DrawText(const TextDraw& t) {
    ++drawCount_;
    if (!recording) return;
    Call& c = Record(Kind::Text);
    // The strings are copied into the call, so it can be inspected after the drawn text has gone.
    c.text = t.text;
    c.font = t.font;
    c.pixelSize = t.pixelSize;
    c.center = t.position;
    c.pivot = t.pivot;
    c.rotation = t.rotation;
    c.color = t.color;
    c.wrapWidth = t.wrapWidth;
}

// The font name plays no part. "ab\ncde" at size 10 has a longest line of 3 characters and 2
// lines, giving 18 by 20; a trailing newline counts as a further line, and empty text measures 0
// by 0.
Vec2 NullRenderBackend::MeasureText(std::string_view text, std::string_view, float pixelSize) const {
    // Characters are counted as UTF-8 code points (continuation bytes do not count).
    std::size_t longest = 0, current = 0, lines = text.empty() ? 0 : 1;
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    return {0.6f * pixelSize * static_cast<float>(longest), pixelSize * static_cast<float>(lines)};
}

// There are no pixels to read, so this reports failure and leaves the image untouched.
bool NullRenderBackend::ReadPixels(PixelImage&) const { return false; }

}  // namespace host
