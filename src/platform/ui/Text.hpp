#pragma once
// A text widget: `text` in lines of `fontSize` canvas units, placed inside the element's
// rectangle by `alignment` and wrapped at its width. `font` is a font resource path ("" for
// the default font); the localisation layer may replace it per language. Texts do not catch
// the pointer unless `raycastTarget` is set, so a label never hides the button under it.
#include "platform/render/TextAnchor.hpp"
#include "platform/ui/Graphic.hpp"

#include <string>

namespace host {

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    std::string text;
    /// Line height in canvas units.
    float fontSize = 14;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void DrawWidget(DrawContext& context, const Rect& rect, Vec2 unit, Color tint) const override;
};

}  // namespace host
