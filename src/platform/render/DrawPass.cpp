#include "platform/render/DrawPass.hpp"

#include "platform/compat/Prefetch.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

namespace host {
namespace {

// The renderers and their entities lie scattered over the heap, and a frame visits thousands of
// them twice (placing, then drawing): each loop asks for the memory of the ones it reaches next.
// Placing is quick, so it asks several renderers ahead, and for an entity once its renderer (which
// points to it) has come in; drawing a sprite takes a blit, so two ahead are enough.
constexpr std::size_t kPlaceAhead = 16, kEntityAhead = 8, kDrawAhead = 2;
// A sprite renderer is the most common renderer.
constexpr std::size_t kRendererBytes = sizeof(SpriteRenderer);

// What placing reads of an entity: its transform and parent, and its component count (a
// sprite's check for an animator).
void PrefetchPlacement(const Entity& e) {
    e.PrefetchStepFields();
    PrefetchFields(e.components(), e.components());
}

}  // namespace

// The sequence makes every key unique, so any correct sort gives the one order.
bool DrawPass::Before(const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

// From one frame to the next most renderers keep their keys and only some come and go. Those
// drawn in the last pass are put back in the order they had (a pass over the ranks), which an
// insertion sort then repairs where keys changed; the newcomers are sorted apart and merged in.
// So a steady frame costs a few passes over the list, not a full sort (whose introsort fell
// into heap sort on the 10k-bullet frame). An insertion sort that goes on too long (many keys
// changed) gives way to a full sort. Whatever the hints, the result is the one sorted order.
void DrawPass::Sort() {
    const std::uint32_t ranked = lastCount_;  // the ranks given by the last sort
    ++pass_;
    lastCount_ = static_cast<std::uint32_t>(items_.size());
    // A list in order already (one layer and order, renderers in the order they came) is only
    // checked; a list out of order is found so at its first step back, most often soon.
    if (std::is_sorted(items_.begin(), items_.end(), Before)) return;
    byRank_.assign(ranked, kUnranked);
    fresh_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        // A rank is only a hint (a pass made at the address of a gone one could read another's):
        // one that is taken or out of range makes the item a newcomer, so none is lost.
        const std::uint32_t rank = items_[i].lastRank;
        if (rank < ranked && byRank_[rank] == kUnranked)
            byRank_[rank] = i;
        else
            fresh_.push_back(items_[i]);
    }
    drawnBefore_.clear();
    for (std::uint32_t i : byRank_)
        if (i != kUnranked) drawnBefore_.push_back(items_[i]);

    std::size_t moves = 0;
    const std::size_t budget = 8 * drawnBefore_.size() + 64;
    for (std::size_t i = 1; i < drawnBefore_.size() && moves <= budget; ++i)
        for (std::size_t j = i; j > 0 && Before(drawnBefore_[j], drawnBefore_[j - 1]) && moves <= budget; --j, ++moves)
            std::swap(drawnBefore_[j], drawnBefore_[j - 1]);
    if (moves > budget) std::sort(drawnBefore_.begin(), drawnBefore_.end(), Before);
    std::sort(fresh_.begin(), fresh_.end(), Before);
    std::merge(drawnBefore_.begin(), drawnBefore_.end(), fresh_.begin(), fresh_.end(), items_.begin(), Before);
}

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
        const std::span<Renderer* const> all = world->renderers();
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (k + kPlaceAhead < all.size()) Prefetch(all[k + kPlaceAhead], kRendererBytes);
            if (k + kEntityAhead < all.size()) PrefetchPlacement(all[k + kEntityAhead]->entity());
            const Renderer* r = all[k];
            if (!visible.Overlaps(r->Place())) continue;
            const bool ranked = r->rankedBy_ == this && r->rankedPass_ == pass_;
            items_.push_back({r->sortingLayer(), r->sortingOrder, r->entity().position().z, r->sequence_, r,
                              ranked ? r->rank_ : kUnranked});
        }
        Sort();
        ctx.view = &*view;
        for (std::uint32_t i = 0; i < items_.size(); ++i) {
            if (i + kDrawAhead < items_.size()) Prefetch(items_[i + kDrawAhead].renderer, kRendererBytes, true);
            const Renderer& r = *items_[i].renderer;
            r.rankedBy_ = this;
            r.rankedPass_ = pass_;
            r.rank_ = i;
            r.Draw(ctx);
        }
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
