#pragma once
// Something the draw pass draws in screen space over the world, after every renderer: the user
// interface's canvases. Overlays draw in ascending `overlayOrder()`; equal orders keep the
// order in which they became active.
namespace host {

struct DrawContext;

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual int overlayOrder() const = 0;
    /// Draws in screen pixels; `context.view` is null.
    virtual void DrawOverlay(DrawContext& context) = 0;
};

}  // namespace host
