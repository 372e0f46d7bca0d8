#pragma once
// Draws a sprite (an SVG or PNG under assets/sprites, by name without extension) as a rectangle
// of `size` world units placed by the entity's transform: its pivot on the entity's position,
// scaled (a negative x or y scale flips the picture) and rotated with the entity. While an
// active Animator on the entity is in a state with sprite frames, its current frame is shown
// in place of the renderer's own sprite.
#include "platform/math/Vec.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SpriteId.hpp"
#include "platform/render/WorldQuad.hpp"

#include <cstddef>
#include <string_view>

namespace host {

class Animator;

class SpriteRenderer : public Renderer {
public:
    /// Width and height in world units, before the entity's scale.
    Vec2 size{1, 1};
    /// The point of the sprite on the entity's position, in fractions ((0.5, 0.5) the centre).
    Vec2 pivot{0.5f, 0.5f};
    /// Multiplies the picture's colour and opacity.
    Color color = Color::White();
    /// This entity's material colour, drawn over the picture: rgb the colour, a its strength
    /// (0 shows the picture as it is; a hit flash sets white at 0.5).
    Color overlayColor = Color::Clear();

    /// Sets the sprite by name; "" draws nothing.
    void SetSprite(std::string_view name) { sprite_ = SpriteId::Of(name); }
    void SetSprite(SpriteId sprite) { sprite_ = sprite; }
    std::string_view sprite() const { return sprite_.name(); }
    SpriteId spriteId() const { return sprite_; }
    /// The sprite drawn now: the animator's current frame, or the renderer's own sprite.
    SpriteId shownSprite() const;

    /// The world box of the turned, scaled rectangle; empty without a sprite.
    Rect Bounds() const override;
    /// Bounds, keeping the rectangle and the sprite shown for the Draw that follows.
    Rect Place() const override;
    void Draw(DrawContext& context) const override;

private:
    const Animator* FindAnimator() const;

    SpriteId sprite_;
    // The cosine and sine of the rotation last placed at, for both the visibility test and
    // the draw pass.
    mutable WorldQuad::Turn turn_;
    // What the last Place found, for Draw.
    mutable WorldQuad placed_;
    mutable SpriteId placedSprite_;
    // The entity's animator, looked up again only when the entity gains components (they are
    // never removed): shownSprite runs for every renderer at least once a frame.
    mutable const Animator* animator_ = nullptr;
    mutable std::size_t componentsSeen_ = 0;
};

}  // namespace host
