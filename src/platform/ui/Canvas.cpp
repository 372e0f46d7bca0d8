/*
 * Lays out a tree of interface elements from the screen's current size, then either draws it or
 * finds what lies under a point. Both jobs start from RootLayout and go through Walk, so the order
 * that decides what covers what is the same for the eye and for the pointer. Layouts are not kept
 * between calls: each walk places the elements anew, so a resized screen or a moved element counts
 * from the next call.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/render/DrawContext.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

using Layout = RectTransform::Layout;

// Visits `e` and its active descendants in drawing order with their layouts; descendants
// that are canvases of their own are left to themselves.
template <class F>
void Walk(const Entity& e, const Layout& layout, F& visit) {
    visit(e, layout);
    for (const Entity* child : e.children()) {
        if (!child->activeInHierarchy() || child->Get<Canvas>()) continue;
        Walk(*child, RectTransform::Place(child->Get<RectTransform>(), *child, layout), visit);
    }
}

const Button* ActiveButton(const Entity& e) {
    const Button* b = e.Get<Button>();
    return b && b->isActiveAndEnabled() ? b : nullptr;
}

}  // namespace

void Canvas::OnActivate() { scene().System<RenderWorld>().Add(static_cast<ScreenOverlay&>(*this)); }

void Canvas::OnDeactivate() {
    // FindSystem may return null, and then there is nothing to withdraw from.
    if (RenderWorld* world = scene().FindSystem<RenderWorld>()) world->Remove(static_cast<ScreenOverlay&>(*this));
}

float Canvas::scaleFactor() const {
    const ScreenSize s = RenderBackend::ScreenSizeOf(engine());
    // The floors of 1 here and below keep the logarithms finite for a zero-sized screen or
    // reference.
    const float refW = std::max(referenceResolution.x, 1.0f), refH = std::max(referenceResolution.y, 1.0f);
    const float logW = std::log2(static_cast<float>(std::max(s.width, 1)) / refW);
    const float logH = std::log2(static_cast<float>(std::max(s.height, 1)) / refH);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending exponents makes doubling and halving cancel out: a 3840x1080 screen with a
    // 1920x1080 reference has logW 1 and logH 0, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

Vec2 Canvas::size() const {
    const ScreenSize s = RenderBackend::ScreenSizeOf(engine());
    return Vec2{static_cast<float>(s.width), static_cast<float>(s.height)} / scaleFactor();
}

RectTransform::Layout Canvas::RootLayout() const {
    const ScreenSize s = RenderBackend::ScreenSizeOf(engine());
    const float scale = scaleFactor();
    return {Rect::FromMinMax({0, 0}, {static_cast<float>(s.width), static_cast<float>(s.height)}), {scale, scale}};
}

Entity* Canvas::Raycast(Vec2 screen) const {
    const Entity* hit = nullptr;
    auto visit = [&](const Entity& e, const Layout& layout) {
        // A miss rules out this element alone; Walk still visits its children, which may reach
        // outside its rectangle.
        if (!layout.rect.Contains(screen)) return;
        bool catches = ActiveButton(e) != nullptr;
        for (const auto& c : e.components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled())
                catches = true;
        if (catches) hit = &e;  // later in drawing order is on top
    };
    Walk(entity(), RootLayout(), visit);
    return const_cast<Entity*>(hit);
}

void Canvas::DrawOverlay(DrawContext& ctx) {
    auto visit = [&](const Entity& e, const Layout& layout) {
        const Button* button = ActiveButton(e);
        const Color tint = button ? button->stateColor() : Color::White();
        for (const auto& c : e.components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->isActiveAndEnabled())
                g->DrawWidget(ctx, layout.rect, layout.unit, tint);
    };
    // The context outlives this canvas's turn, so its text scale is put back after the walk.
    const float outside = ctx.textScale;
    ctx.textScale = textScale;
    Walk(entity(), RootLayout(), visit);
    ctx.textScale = outside;
}

}  // namespace host
