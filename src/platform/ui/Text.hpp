#pragma once
// A text widget: `text` in lines of `fontSize` canvas units, placed inside the element's
// rectangle by `alignment` and wrapped at its width. `font` is a font resource path ("" for
// the default font); the localisation layer may replace it per language. Texts do not catch
// the pointer unless `raycastTarget` is set, so a label never hides the button under it.
//
// A canvas with a text scale above 1 (large text) draws its texts up to that many times their
// size: each at the largest size, in steps of 5 % from the canvas's scale down to its own, whose
// wrapped block fits its rectangle, and at its own size when none does.
#include "platform/render/TextAnchor.hpp"
#include "platform/ui/Graphic.hpp"

#include <string>

namespace host {

class RenderBackend;

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    std::string text;
    /// Line height in canvas units.
    float fontSize = 14;
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void DrawWidget(DrawContext& context, const Rect& rect, Vec2 unit, Color tint) const override;
    /// The line height in pixels the text is drawn at in `rect` (screen pixels), at `unit`
    /// pixels per canvas unit and the canvas's `textScale` (above).
    float PixelSize(const RenderBackend& backend, const Rect& rect, Vec2 unit, float textScale) const;

private:
    // The last size chosen above 1, and for what: measuring takes a layout of the text.
    mutable std::string fittedText_;
    mutable Vec2 fittedFor_{-1, -1};
    mutable float fittedScale_ = 0, fittedBase_ = 0, fittedSize_ = 0;
};

}  // namespace host
