#pragma once
// The base of the interface's visible widgets (Text, Image, Rectangle): a colour, and whether
// the widget catches the pointer. A widget that catches the pointer covers what lies under it:
// a tap on it goes to the nearest click handler on its entity or above, or nowhere.
#include "platform/render/Color.hpp"
#include "platform/render/Rect.hpp"
#include "platform/scene/Component.hpp"

namespace host {

struct DrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget;

    /// Draws into `rect` (screen pixels); `unit` is pixels per canvas unit, `tint` the state
    /// colour of a button on the same entity (white without one).
    virtual void DrawWidget(DrawContext& context, const Rect& rect, Vec2 unit, Color tint) const = 0;

protected:
    explicit Graphic(bool catchesPointer = true) : raycastTarget(catchesPointer) {}
};

}  // namespace host
