#pragma once
// What the draw pass hands to a render back end: one record per sprite, text or rectangle,
// and batches for particles and trails. All positions and sizes are screen pixels with (0, 0)
// at the bottom-left; rotations are degrees counter-clockwise on the screen. Records hold views
// into the renderers' own data, valid only during the call.
#include "platform/math/Vec.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/SpriteId.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

/// A textured quad, rotated about its centre. Flips mirror the picture inside the quad before
/// the rotation.
struct SpriteDraw {
    SpriteId sprite;
    Vec2 center;
    Vec2 size;
    float rotation = 0;
    bool flipX = false, flipY = false;
    /// Multiplies the picture's colour and alpha.
    Color tint;
    /// Drawn over the picture's opaque parts: colour rgb, strength a (0 = none, 1 = solid).
    Color overlay = Color::Clear();
    /// The part of the picture shown, in fractions of it ((0, 0) bottom-left); a fill bar
    /// shows less than the whole.
    Vec2 uvMin{0, 0}, uvMax{1, 1};
};

/// One particle: a square quad of `size` pixels.
struct ParticleQuad {
    Vec2 center;
    float size = 0;
    float rotation = 0;
    Color color;
};

/// One point of a trail strip; consecutive points are joined by quads of their widths.
struct TrailVertex {
    Vec2 position;
    float width = 0;
    Color color;
};

/// A solid rectangle, rotated about its centre.
struct RectDraw {
    Vec2 center;
    Vec2 size;
    float rotation = 0;
    Color color;
};

/// A block of text. `pivot` is the point of the block's box placed at `position`, in fractions
/// of the box ((0, 0) bottom-left); lines align left, centre or right by pivot.x.
struct TextDraw {
    std::string_view text;
    /// Font resource path; empty for the default font.
    std::string_view font;
    /// Line height in pixels.
    float pixelSize = 0;
    Color color;
    Vec2 position;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0;
    /// Lines longer than this many pixels wrap at spaces; 0 never wraps.
    float wrapWidth = 0;
};

/// Pixels read back from the screen: rows from the top, 4 bytes (R, G, B, A) per pixel.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace host
