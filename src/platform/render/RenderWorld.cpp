#include "platform/render/RenderWorld.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace host {
namespace {

// Calls `f` for each renderer of `e` that is in the render world's list.
template <class F>
void ForEachRegistered(const Entity& e, F&& f) {
    for (const auto& c : e.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isActiveAndEnabled()) f(*r);
}

}  // namespace

// Marks whether each renderer of `e` in the list is the only one there: the visibility walk
// then needs no look at the entity's other components for it (most entities have one). In the
// same walk (a cast per component is most of what it costs), answers whether a renderer other
// than `except` shows the entity.
bool RenderWorld::MarkAlone(const Entity& e, const Renderer* except) {
    Renderer* first = nullptr;
    int count = 0;
    bool shown = false;
    for (const auto& c : e.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->slot_ >= 0) {
            if (r != except && r->entityVisible_ && r->isActiveAndEnabled()) shown = true;
            r->alone_ = false;
            if (++count == 1) first = r;
        }
    if (count == 1) first->alone_ = true;
    return shown;
}

void RenderWorld::Add(Renderer& r) {
    if (r.slot_ >= 0) return;
    r.slot_ = static_cast<int>(renderers_.size());
    r.sequence_ = ++sequence_;
    r.rankedPass_ = 0;  // a new activation has a new place in the drawing order
    r.inView_ = false;
    // A second renderer on an already visible entity joins in its state, so adding it sends
    // nothing new.
    r.entityVisible_ = MarkAlone(r.entity(), &r);
    renderers_.push_back(&r);
}

void RenderWorld::Remove(Renderer& r) {
    if (r.slot_ < 0) return;
    const auto slot = static_cast<std::size_t>(r.slot_);
    renderers_[slot] = renderers_.back();
    renderers_[slot]->slot_ = static_cast<int>(slot);
    renderers_.pop_back();
    r.slot_ = -1;
    r.alone_ = false;
    MarkAlone(r.entity());
    const bool wasVisible = r.entityVisible_;
    r.entityVisible_ = false;
    r.inView_ = false;
    // Switched off on an entity that stays active: the entity may have become invisible.
    if (wasVisible && r.entity().activeInHierarchy()) hidden_.push_back(r.entity().ref());
}

void RenderWorld::Add(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void RenderWorld::Remove(Camera& c) { cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end()); }

void RenderWorld::Add(ScreenOverlay& o) {
    if (std::find(overlays_.begin(), overlays_.end(), &o) == overlays_.end()) overlays_.push_back(&o);
}

void RenderWorld::Remove(ScreenOverlay& o) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), &o), overlays_.end());
}

Camera* RenderWorld::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->entity().tag == Camera::kMainCameraTag) return c;
    return nullptr;
}

Random& RenderWorld::visualRandom() {
    if (VisualRandom* r = scene_.engine().Find<VisualRandom>()) return *r;
    return ownRandom_;
}

void RenderWorld::LateFrame() {
    const float dt = scene_.engine().clock().deltaTime;
    // Advancing runs no hooks, so the list cannot change under the loop.
    for (Renderer* r : renderers_)
        if (r->animated_) r->Advance(dt);
    UpdateVisibility();
}

void RenderWorld::UpdateVisibility() {
    views_.clear();
    for (Camera* c : cameras_) views_.push_back(c->View().WorldBounds());

    for (EntityRef ref : hidden_) {
        Entity* e = ref.Get();
        if (!e || !e->activeInHierarchy()) continue;
        bool stillShown = false;
        ForEachRegistered(*e, [&](Renderer& r) { stillShown |= r.slot_ >= 0 && r.entityVisible_; });
        if (!stillShown) notices_.push_back({ref, false, nullptr});
    }
    hidden_.clear();

    // One walk over the renderers: each is tested, and one alone on its entity (most are) is
    // settled at once. The entity's state of the others lives on each of its renderers and
    // needs all of them tested: they leave a place in the list, settled after the walk, so the
    // notices keep the renderers' order.
    for (Renderer* r : renderers_) {
        const Rect bounds = r->Bounds();
        r->inView_ = std::any_of(views_.begin(), views_.end(), [&](const Rect& v) { return v.Overlaps(bounds); });
        if (!r->alone_) {
            notices_.push_back({EntityRef{}, false, r});
            continue;
        }
        if (r->inView_ == r->entityVisible_) continue;
        r->entityVisible_ = r->inView_;
        notices_.push_back({r->entity().ref(), r->inView_, nullptr});
    }
    // The first renderer of an entity to see a change updates them all, so the others find
    // nothing new (their place stays empty).
    for (Notice& n : notices_) {
        if (!n.shared) continue;
        Renderer* r = n.shared;
        bool any = false;
        ForEachRegistered(r->entity(), [&](Renderer& o) { any |= o.slot_ >= 0 && o.inView_; });
        if (any == r->entityVisible_) continue;
        ForEachRegistered(r->entity(), [&](Renderer& o) {
            if (o.slot_ >= 0) o.entityVisible_ = any;
        });
        n.entity = r->entity().ref();
        n.visible = any;
    }

    // Hooks may activate, deactivate or destroy anything, so they run after the walk.
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        const Notice n = notices_[i];
        if (Entity* e = n.entity.Get(); e && e->activeInHierarchy() && !e->destroyed()) Deliver(*e, n.visible);
    }
    notices_.clear();
}

void RenderWorld::Deliver(Entity& e, bool visible) {
    const std::uint32_t bit = visible ? kHookBecameVisible : kHookBecameInvisible;
    if ((e.componentHooks() & bit) == 0) return;
    // Index loop: a hook may add components to this entity.
    for (std::size_t i = 0; i < e.components().size(); ++i) {
        Component& c = *e.components()[i];
        if (!(c.hookMask() & bit) || !c.isActiveAndEnabled()) continue;
        if (visible)
            c.OnBecameVisible();
        else
            c.OnBecameInvisible();
    }
}

}  // namespace host
