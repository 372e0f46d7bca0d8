/*
 * Tracks one focused button inside a menu and turns key input into focus steps and clicks. Handle
 * settles the focus through focused(), lets Move choose a neighbour with Nearest, then sends
 * confirm or back as a click. DrawOverlay reads the resulting focus and draws the ring only while
 * this navigator is the top one. The focus is held as a reference and checked again at each use,
 * since buttons can be disabled, hidden or destroyed between frames.
 */
#include "platform/ui/FocusNavigator.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FocusNavigation.hpp"
#include "platform/ui/PointerClick.hpp"
#include "platform/ui/RectTransform.hpp"

#include <cmath>
#include <limits>

namespace host {
namespace {

Rect ScreenRectOf(const Entity& e) { return RectTransform::LayoutOf(e).rect; }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

bool Within(const Entity& e, const Entity& root) {
    for (const Entity* p = &e; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

}  // namespace

void FocusNavigator::OnActivate() {
    scene().System<RenderWorld>().Add(static_cast<ScreenOverlay&>(*this));
    order_ = 0;
    // The nearest canvas, on this entity or above it, sets the order the ring is drawn in; without
    // one it stays 0.
    for (const Entity* e = &entity(); e; e = e->parent())
        if (const Canvas* canvas = e->Get<Canvas>()) {
            order_ = canvas->sortingOrder;
            break;
        }
    FocusNavigation::Opened(*this);
    // Forgotten on each opening, so focused() starts again from `first` or the top-left button.
    focused_ = {};
    // A menu opened by a key (Escape) shows its focus at once.
    const Input* input = engine().Find<Input>();
    ringShown_ = input && input->keysInUse();
}

void FocusNavigator::OnDeactivate() {
    if (RenderWorld* world = scene().FindSystem<RenderWorld>()) world->Remove(static_cast<ScreenOverlay&>(*this));
    FocusNavigation::Closed(*this);
}

bool FocusNavigator::Takes(const Entity& e) {
    const Button* b = e.Get<Button>();
    return b && b->interactable && b->isActiveAndEnabled();
}

std::vector<Entity*> FocusNavigator::Buttons() {
    std::vector<Entity*> buttons;
    for (Entity* e : entity().SelfAndDescendants())
        if (Takes(*e)) buttons.push_back(e);
    return buttons;
}

Entity* FocusNavigator::focused() {
    // The old focus survives only while it can still take it and is still inside this menu;
    // otherwise `first` is tried, then the search below.
    if (Entity* f = focused_.Get(); f && Takes(*f) && Within(*f, entity())) return f;
    if (Entity* f = first.Get(); f && Takes(*f) && Within(*f, entity())) {
        focused_ = f->ref();
        return f;
    }
    // The top-left button: the highest, then the leftmost.
    Entity* best = nullptr;
    Vec2 bestAt;
    for (Entity* e : Buttons()) {
        const Vec2 at = ScreenRectOf(*e).center();
        // Centres within half a pixel in height count as one row: after (300, 700.3), a button at
        // (100, 700) wins by being further left.
        if (!best || at.y > bestAt.y + 0.5f || (std::abs(at.y - bestAt.y) <= 0.5f && at.x < bestAt.x)) {
            best = e;
            bestAt = at;
        }
    }
    focused_ = best ? best->ref() : EntityRef{};
    return best;
}

bool FocusNavigator::Focus(Entity& button) {
    if (!Takes(button) || !Within(button, entity())) return false;
    focused_ = button.ref();
    return true;
}

int FocusNavigator::Nearest(const Rect& from, Vec2 direction, std::span<const Rect> candidates) {
    const Vec2 across{-direction.y, direction.x};
    // The extent of a rectangle across the step: [lo, hi] along `across`.
    auto extent = [&](const Rect& r) {
        const float c = Dot(r.center(), across);
        // Half the rectangle's size along `across`: for a step to the right this is half its
        // height, so a lane is a row; for a step up it is half the width, a column.
        const float half = std::abs(across.x) * r.width() * 0.5f + std::abs(across.y) * r.height() * 0.5f;
        return std::pair{c - half, c + half};
    };
    const auto [fromLo, fromHi] = extent(from);
    int best = -1;
    float bestScore = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vec2 offset = candidates[i].center() - from.center();
        const float along = Dot(offset, direction);
        // Drops candidates behind the start or level with it; the half pixel absorbs small layout
        // differences.
        if (along <= 0.5f) continue;
        const auto [lo, hi] = extent(candidates[i]);
        const bool inLane = lo < fromHi && hi > fromLo;
        // Out of the lane, any candidate loses to one in it.
        const float score = inLane ? along : 1e6f + along + 2 * std::abs(Dot(offset, across));
        // Stepping right from a 100x40 button at (0, 0), one of the same size at (300, 10) is in
        // the lane and scores 300, while one at (100, 100) scores 1000000 + 100 + 200, so the
        // farther one wins. On equal scores the earlier candidate stays.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void FocusNavigator::Move(Vec2 direction) {
    Entity* current = focused();
    if (!current) return;
    std::vector<Entity*> others;
    std::vector<Rect> rects;
    for (Entity* e : Buttons()) {
        if (e == current) continue;
        others.push_back(e);
        rects.push_back(ScreenRectOf(*e));
    }
    // `others` and `rects` were filled side by side, so the index into one serves the other; with
    // -1 the focus stays where it is.
    if (const int next = Nearest(ScreenRectOf(*current), direction, rects); next >= 0) focused_ = others[next]->ref();
}

void FocusNavigator::Handle(Input& input) {
    Entity* current = focused();
    // `ringShown_` still holds last frame's value here. Updating it before this test would make
    // the step that brings the ring up move the focus as well.
    if (input.navigation() != Vec2{} && current && ringShown_) Move(input.navigation());
    ringShown_ = input.keysInUse();
    if (input.confirmPressed()) {
        // Asked again because Move may have changed the focus this frame.
        if (Entity* f = focused()) {
            // Listeners may close this menu or load another scene, so nothing here is touched
            // after the click.
            SendPointerClick(*f);
            return;
        }
    }
    if (!input.backPressed()) return;
    // `back` needs only an active entity: it may lie outside the menu and is not tested with
    // Takes.
    if (Entity* b = back.Get(); b && b->activeInHierarchy()) {
        input.ConsumeBack();
        SendPointerClick(*b);
    }
}

void FocusNavigator::DrawOverlay(DrawContext& context) {
    if (!ringShown_ || FocusNavigation::Top(scene()) != this) return;
    // Reads the stored focus instead of calling focused(), so drawing never chooses a new one.
    const Entity* f = focused_.Get();
    if (!f || !Takes(*f)) return;
    const RectTransform::Layout layout = RectTransform::LayoutOf(*f);
    const float unit = layout.unit.y;
    const float margin = ringMargin * unit, width = ringWidth * unit;
    // These are the ring's outer corners, and the bars lie inward from them: with margin 8 and
    // width 6, a gap of 2 units stays around the button.
    const Vec2 lo = layout.rect.min - Vec2{margin, margin}, hi = layout.rect.max + Vec2{margin, margin};
    const float w = hi.x - lo.x, h = hi.y - lo.y;
    auto bar = [&](Vec2 center, Vec2 size) { context.backend.DrawRect({center, size, 0, ringColor}); };
    bar({lo.x + w / 2, hi.y - width / 2}, {w, width});  // top
    bar({lo.x + w / 2, lo.y + width / 2}, {w, width});  // bottom
    // The side bars stop short of the top and bottom ones, so a translucent colour does not double
    // at the corners: height 100 and width 6 leave 88.
    bar({lo.x + width / 2, lo.y + h / 2}, {width, h - 2 * width});  // left
    bar({hi.x - width / 2, lo.y + h / 2}, {width, h - 2 * width});  // right
}

}  // namespace host
