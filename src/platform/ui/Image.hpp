#pragma once
// A sprite stretched over the element's rectangle, tinted by `color`; without a sprite, a
// solid rectangle of `color`. `fillAmount` (0 to 1) shows that part of it, from the left (or
// the bottom, for Vertical) edge, or from the opposite edge with `fillFromEnd`: health and
// progress bars.
#include "platform/render/SpriteId.hpp"
#include "platform/ui/Graphic.hpp"

#include <string_view>

namespace host {

class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical };

    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillFromEnd = false;

    void SetSprite(std::string_view name) { sprite_ = SpriteId::Of(name); }
    void SetSprite(SpriteId sprite) { sprite_ = sprite; }
    std::string_view sprite() const { return sprite_.name(); }
    SpriteId spriteId() const { return sprite_; }

    void DrawWidget(DrawContext& context, const Rect& rect, Vec2 unit, Color tint) const override;

private:
    SpriteId sprite_;
};

}  // namespace host
