#pragma once
// Text placed in the world (menu titles, labels over the hangar): a block of lines of
// `fontSize` world units each, whose `anchor` point sits on the entity's position, scaled and
// turned with the entity. Lines are separated by '\n' and align with the anchor's side.
#include "platform/render/Color.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/TextAnchor.hpp"

#include <string>

namespace host {

class TextMesh : public Renderer {
public:
    std::string text;
    /// Line height in world units, before the entity's scale.
    float fontSize = 1;
    /// Font resource path; "" for the default font.
    std::string font;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::UpperLeft;

    /// The world box of the text as the back end measures it; empty for an empty text.
    Rect Bounds() const override;
    void Draw(DrawContext& context) const override;
};

}  // namespace host
