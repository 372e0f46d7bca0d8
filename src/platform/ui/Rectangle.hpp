#pragma once
// A solid rectangle filling the element's rectangle (panels, bars, dimmers).
#include "platform/ui/Graphic.hpp"

namespace host {

class Rectangle : public Graphic {
public:
    void DrawWidget(DrawContext& context, const Rect& rect, Vec2 unit, Color tint) const override;
};

}  // namespace host
