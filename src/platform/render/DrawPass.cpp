#include "platform/render/DrawPass.hpp"

#include "platform/render/DrawContext.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <optional>

namespace host {

void DrawPass::Draw(Scene* scene) {
    RenderWorld* world = scene ? scene->FindSystem<RenderWorld>() : nullptr;
    const Camera* camera = nullptr;
    if (world) {
        camera = world->MainCamera();
        if (!camera && !world->cameras().empty()) camera = world->cameras().front();
    }
    std::optional<CameraView> view;
    if (camera) view.emplace(camera->DrawnView());

    backend_.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    // Drawing changes nothing in the game (draw calls are const), so a back end that shows
    // nothing is spared the culling, sorting and quads.
    if (!world || !backend_.drawsFrames()) {
        backend_.EndFrame();
        return;
    }
    DrawContext ctx{backend_, nullptr, particles_, trail_};

    if (view) {
        const Rect visible = view->WorldBounds();
        items_.clear();
        for (const Renderer* r : world->renderers()) {
            if (!visible.Overlaps(r->Place())) continue;
            items_.push_back({r->sortingLayer(), r->sortingOrder, r->entity().position().z, r->sequence_, r});
        }
        // The sequence makes every key unique, so an unstable sort gives a stable order
        // (std::stable_sort would allocate a buffer each frame). A list already in order (one
        // layer and order, renderers in the order they came) is only checked.
        const auto before = [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.sequence < b.sequence;
        };
        if (!std::is_sorted(items_.begin(), items_.end(), before)) std::sort(items_.begin(), items_.end(), before);
        ctx.view = &*view;
        for (const Item& item : items_) item.renderer->Draw(ctx);
        ctx.view = nullptr;
    }

    // Few overlays: an insertion sort keeps equal orders in activation order without allocating.
    overlays_.assign(world->overlays().begin(), world->overlays().end());
    for (std::size_t i = 1; i < overlays_.size(); ++i)
        for (std::size_t j = i; j > 0 && overlays_[j - 1]->overlayOrder() > overlays_[j]->overlayOrder(); --j)
            std::swap(overlays_[j - 1], overlays_[j]);
    for (ScreenOverlay* o : overlays_) o->DrawOverlay(ctx);
    backend_.EndFrame();
}

}  // namespace host
