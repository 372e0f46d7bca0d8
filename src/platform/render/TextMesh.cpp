/*
 * Sizes and draws a block of world text from its entity's transform. Bounds measures in pixels and
 * converts to world units, while Draw converts the other way, from world units to screen pixels.
 */
#include "platform/render/TextMesh.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/Entity.hpp"

#include <cmath>

namespace host {
namespace {
// Text is measured at this line height and scaled, so the measure does not depend on the view.
constexpr float kMeasureSize = 100;
}

Rect TextMesh::Bounds() const {
    if (text.empty()) return {};
    const RenderBackend* backend = engine().Find<RenderBackend>();
    // Without a back end the null one measures, so the bounds still have a size.
    const Vec2 measured = backend ? backend->MeasureText(text, font, kMeasureSize)
                                  : NullRenderBackend().MeasureText(text, font, kMeasureSize);
    // A measured width of 240 at fontSize 0.5 becomes 240 * 0.005 = 1.2 world units, before
    // WorldQuad applies the entity's scale.
    return WorldQuad::Of(entity(), measured * (fontSize / kMeasureSize), PivotOf(anchor)).Bounds();
}

void TextMesh::Draw(DrawContext& ctx) const {
    if (text.empty() || !ctx.view) return;
    TextDraw d;
    d.text = text;
    d.font = font;
    // A mirrored entity has a negative scale, but a line height must be positive: fontSize 0.5,
    // scale -2 and 40 pixels per unit give 40.
    d.pixelSize = std::abs(fontSize * entity().lossyScale().y) * ctx.view->pixelsPerUnit();
    d.color = color;
    d.position = ctx.view->WorldToScreen(entity().position().xy());
    d.pivot = PivotOf(anchor);
    d.rotation = entity().rotation() - ctx.view->rotation();
    ctx.backend.DrawText(d);
}

}  // namespace host
