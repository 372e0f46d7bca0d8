/*
 * Owns a scene's entities in numbered slots and turns changes of activity into component hooks. A
 * new tree first exists without being live; GoLive marks it live and PropagateActivity walks it,
 * creating and activating components, which join the hook lists the frame phases run through.
 * Destroy only marks and queues, and ProcessDestroys later frees the trees and recycles their
 * slots under a new generation, so that old references stop resolving. Hooks may create,
 * deactivate or destroy entities in the middle of a walk, so the walks here use copies, rechecked
 * flags or lists with holes.
 */
#include "platform/scene/Scene.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Template.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

namespace host {

Scene::Scene(Engine& engine, const Clock& clock, const Templates& templates, std::string name, int buildIndex)
    : engine_(engine),
      clock_(clock),
      templates_(templates),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      routines_(clock),
      scheduler_(clock, [](Component& c, const std::string& op) {
          if (!c.CallOperation(op))
              Log::Warning("scheduled call \"" + op + "\" has no such operation on entity \"" + c.entity().name + "\"");
      }) {}

// Entities go first, so that their OnDeactivate and OnDestroy hooks can still reach the scene's
// systems. After an earlier Unload the call here does nothing.
Scene::~Scene() {
    Unload();
    systems_.clear();
}

// ---- hook lists: removal leaves a hole, filled by Compact once no walk is in progress ----

void Scene::HookList::Add(Component* c, int& slot) {
    slot = static_cast<int>(items.size());
    items.push_back(c);
}

// A negative slot means the component is not in this list, which lets DeactivateComponent call
// this for all three lists whatever hooks the component has.
void Scene::HookList::Remove(int& slot) {
    if (slot < 0) return;
    items[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    holes = true;
}

// Closes the holes in order and rewrites the slot of each component kept, through the field that
// belongs to this list. With items A, null, B, the entry B moves from 2 to 1 and its slot becomes
// 1; a stale slot would make Remove blank another component.
void Scene::HookList::Compact(int Component::*slotMember) {
    if (!holes) return;
    std::size_t out = 0;
    for (Component* c : items)
        if (c) {
            c->*slotMember = static_cast<int>(out);
            items[out++] = c;
        }
    items.resize(out);
    holes = false;
}

// ---- entities ----

Entity& Scene::NewEntity(std::string name, Entity* parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only after emplace_back, which may move the slots. The entities themselves stay put,
    // each in its own allocation, so Entity pointers survive that growth.
    Slot& slot = slots_[index];
    slot.entity.reset(new Entity(*this, index, slot.generation));
    Entity& e = *slot.entity;
    e.name = std::move(name);
    e.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(&e);
    ++liveCount_;
    return e;
}

Entity& Scene::CreateEntity(std::string name, Entity* parent) {
    Entity& e = NewEntity(std::move(name), parent);
    // Under a parent that is not live the entity waits, and the GoLive of that tree takes it
    // along. During BeginBuilding it waits for FinishBuilding.
    if (building_ == 0 && (!parent || parent->live_)) GoLive(e);
    return e;
}

Entity* Scene::Build(std::string_view templateName, Entity* parent) {
    const Templates::Builder* builder = templates_.Find(templateName);
    if (!builder) {
        Log::Warning("no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    // Counted after the lookup, so a name without a template does not add to the total.
    ++templatesBuilt_;
    Entity& root = NewEntity(std::string(templateName), parent);
    root.templateName_ = std::string(templateName);
    (*builder)(root);
    return &root;
}

Entity* Scene::Instantiate(std::string_view templateName, Vec3 position, float rotation, Entity* parent, bool active) {
    Entity* root = Build(templateName, parent);
    if (!root) return nullptr;
    // Set after the builder has run, so these replace the placement it chose, and before GoLive,
    // so OnCreate already sees the final ones.
    root->SetPosition(position);
    root->SetRotation(rotation);
    if (!active) root->activeSelf_ = false;
    if (building_ == 0 && (!parent || parent->live_)) GoLive(*root);
    return root;
}

Entity* Scene::InstantiateAsBuilt(std::string_view templateName, bool active) {
    Entity* root = Build(templateName, nullptr);
    if (!root) return nullptr;
    // Written straight to the field, as the tree is not live yet and has no hooks to run. GoLive
    // then leaves the whole tree inactive, without even OnCreate.
    if (!active) root->activeSelf_ = false;
    if (building_ == 0) GoLive(*root);
    return root;
}

namespace {
/// Calls f on `e` and its descendants, parents first, for walks that run no hooks.
template <class F>
void ForTree(Entity& e, F&& f) {
    f(e);
    for (Entity* child : e.children()) ForTree(*child, f);
}
}  // namespace

// Each nested walk takes a buffer of its own, so a hook that starts another walk cannot disturb
// the outer one. With none left over it starts from an empty vector, which joins the store when
// given back.
std::vector<Entity*> Scene::TakeScratch() {
    if (scratch_.empty()) return {};
    std::vector<Entity*> buffer = std::move(scratch_.back());
    scratch_.pop_back();
    return buffer;
}

void Scene::GiveScratch(std::vector<Entity*>&& buffer) {
    buffer.clear();
    scratch_.push_back(std::move(buffer));
}

void Scene::GoLive(Entity& root) {
    // The whole tree is marked before the first hook runs, so a child that a hook adds anywhere in
    // it counts as having a live parent.
    ForTree(root, [](Entity& e) { e.live_ = true; });
    PropagateActivity(root, root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

// An entity is active when its parent is, its own switch is on, it is live and the scene is not
// unloading. If that result is unchanged the walk stops here, since the children already follow
// it: switching on a parent leaves a child with activeSelf_ false, and all below that child,
// untouched.
void Scene::PropagateActivity(Entity& e, bool parentActive) {
    const bool now = parentActive && e.activeSelf_ && e.live_ && !unloading_;
    if (now == e.activeInHierarchy_) return;
    e.activeInHierarchy_ = now;
    slots_[e.index_].findable = now && !e.destroyed_;
    if (now) {
        if (e.pooled_) e.PoisonTransform(false);
        ++e.activations_;
        // Size and activity are read again on each pass, because a hook may add a component or
        // switch the entity off, which ends the loop.
        for (std::size_t i = 0; i < e.components_.size() && e.activeInHierarchy_; ++i)
            ActivateComponent(*e.components_[i]);
    } else {
        for (std::size_t i = 0; i < e.components_.size() && !e.activeInHierarchy_; ++i)
            DeactivateComponent(*e.components_[i], true);
    }
    // A hook above may have flipped this entity again; children follow what it is now.
    if (!e.children_.empty()) {
        // Hooks may add, remove or move children while this runs, so it walks a copy and skips a
        // child that has since gone to another parent.
        std::vector<Entity*> children = TakeScratch();
        children.assign(e.children_.begin(), e.children_.end());
        for (Entity* child : children)
            if (child->parent_ == &e) PropagateActivity(*child, e.activeInHierarchy_);
        GiveScratch(std::move(children));
    }
    // Poisoned last, once every hook of the copy and of its children has run.
    if (e.pooled_ && !e.activeInHierarchy_) e.PoisonTransform(true);
}

void Scene::ActivateComponent(Component& c) {
    if (!c.created_) {
        // Set before the hook, so that a nested activation cannot run OnCreate twice. OnCreate
        // also runs for a disabled component; only the steps after it need enabled_.
        c.created_ = true;
        if (c.hooks_ & kHookCreate) c.OnCreate();
        if (!c.entity_->activeInHierarchy_) return;
    }
    if (!c.enabled_ || c.active_) return;
    // The flag and the list entries come before OnActivate, so a component that switches itself
    // off inside that hook is properly taken out again.
    c.active_ = true;
    if (c.hooks_ & kHookFrame) frameHooks_.Add(&c, c.frameSlot_);
    if (c.hooks_ & kHookPhysicsStep) physicsHooks_.Add(&c, c.physicsSlot_);
    if (c.hooks_ & kHookFocusChanged) focusHooks_.Add(&c, c.focusSlot_);
    if (c.hooks_ & kHookActivate) c.OnActivate();
    if (!c.firstFrameDone_ && !c.firstFrameQueued_ && c.active_) {
        c.firstFrameQueued_ = true;
        firstFrameQueue_.push_back(&c);
    }
}

void Scene::DeactivateComponent(Component& c, bool entityGoing) {
    if (c.active_) {
        c.active_ = false;
        frameHooks_.Remove(c.frameSlot_);
        physicsHooks_.Remove(c.physicsSlot_);
        focusHooks_.Remove(c.focusSlot_);
        if (c.hooks_ & kHookDeactivate) c.OnDeactivate();
    }
    // Routines end only when the entity itself goes inactive; with entityGoing false they keep
    // running.
    if (entityGoing) routines_.StopAll(&c);
}

void Scene::Destroy(Entity& entity) {
    if (entity.destroyed_) return;
    // Descendants are marked too, so tag searches miss them at once and a later Destroy on one of
    // them is ignored. Their hooks go on until ProcessDestroys.
    ForTree(entity, [this](Entity& e) {
        e.destroyed_ = true;
        slots_[e.index_].findable = false;
    });
    pendingDestroy_.push_back(&entity);
}

void Scene::FreeEntity(Entity& root) {
    PropagateActivity(root, false);
    // Breadth first, as SelfAndDescendants lists them (the order of the OnDestroy hooks).
    std::vector<Entity*> tree = TakeScratch();
    tree.push_back(&root);
    // Walked by index because the list grows as children are appended, which may move its storage.
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (Entity* child : tree[i]->children_) tree.push_back(child);
    for (Entity* e : tree)
        for (auto& c : e->components_) {
            // A component that was never activated had no OnCreate and gets no OnDestroy. Calls
            // and routines are cancelled after the hook, so those it starts on its own component
            // go too.
            if (c->created_ && (c->hooks_ & kHookDestroy)) c->OnDestroy();
            scheduler_.CancelAll(c.get());
            routines_.StopAll(c.get());
            if (c->firstFrameQueued_)
                std::replace(firstFrameQueue_.begin(), firstFrameQueue_.end(), c.get(), static_cast<Component*>(nullptr));
        }
    auto& siblings = root.parent_ ? root.parent_->children_ : roots_;
    // An entity is once among its siblings: it is looked for where it usually is and cut out in
    // one move of the rest. The scene's unload frees the roots from the front (a remove over the
    // whole list made that quadratic); in play the entities freed are mostly ships and effects
    // made after the pools' copies, so near the back.
    if (!siblings.empty() && siblings.front() == &root)
        siblings.erase(siblings.begin());
    else if (const auto it = std::find(siblings.rbegin(), siblings.rend(), &root); it != siblings.rend())
        siblings.erase(std::next(it).base());
    // Backwards through the breadth-first list, so children are freed before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        const std::uint32_t index = (*it)->index_;
        Slot& slot = slots_[index];
        if ((*it)->pooled_) (*it)->PoisonTransform(false);
        // Raised before the entity is deleted, so a reference to it already resolves to null while
        // its destructors run.
        ++slot.generation;
        slot.entity.reset();
        slot.findable = false;
        freeSlots_.push_back(index);
        --liveCount_;
    }
    GiveScratch(std::move(tree));
}

void Scene::ProcessDestroys() {
    // OnDestroy may destroy further entities; those go in the same phase.
    while (!pendingDestroy_.empty()) {
        std::vector<EntityRef> batch;
        batch.swap(destroyBatch_);
        // Held as references because freeing one entity may take a later one with it, as when a
        // child is added to a destroyed parent and then destroyed itself. Its reference then gives
        // null and is skipped.
        for (Entity* e : pendingDestroy_) batch.push_back(e->ref());
        pendingDestroy_.clear();
        for (EntityRef ref : batch)
            if (Entity* e = ref.Get()) FreeEntity(*e);
        batch.clear();
        destroyBatch_.swap(batch);
    }
}

// A reference to slot 5 at generation 1 gives null once that entity is freed, as the slot is then
// at generation 2, even if a new entity has moved in.
Entity* Scene::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.entity.get() : nullptr;
}

Entity* Scene::FindWithTag(std::string_view tag) const {
    // Goes in slot order, which is not creation order: a new entity takes the slot freed last and
    // may come before older ones.
    for (const Slot& slot : slots_)
        if (slot.findable && slot.entity->tag == tag) return slot.entity.get();
    return nullptr;
}

std::vector<Entity*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Entity*> out;
    FindAllWithTag(tag, out);
    return out;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<Entity*>& out) const {
    out.clear();
    for (const Slot& slot : slots_)
        if (slot.findable && slot.entity->tag == tag) out.push_back(slot.entity.get());
}

void Scene::FindAllWithTags(std::string_view firstTag, std::vector<Entity*>& first, std::string_view secondTag,
                            std::vector<Entity*>& second) const {
    first.clear(), second.clear();
    for (const Slot& slot : slots_) {
        if (!slot.findable) continue;
        // If both tags are the same, all matches go to `first` and `second` stays empty.
        const std::string& tag = slot.entity->tag;
        if (tag == firstTag) first.push_back(slot.entity.get());
        else if (tag == secondTag) second.push_back(slot.entity.get());
    }
}

// Unlike the tag searches, this still finds a root marked for destruction until ProcessDestroys
// frees it.
Entity* Scene::FindRoot(std::string_view name) const {
    for (Entity* e : roots_)
        if (e->name == name) return e;
    return nullptr;
}


// ---- frame phases ----

void Scene::RunFirstFrames() {
    // The hooks may queue more for the next frame: they go into the other buffer, and the two
    // trade places every frame, so that both keep their room.
    std::vector<Component*> queue = std::move(firstFrameSpare_);
    queue.swap(firstFrameQueue_);
    for (Component* c : queue) {
        // FreeEntity blanks the queue entries of components it frees.
        if (!c) continue;
        c->firstFrameQueued_ = false;
        if (!c->active_) continue;  // queued again when it next becomes active
        c->firstFrameDone_ = true;
        c->OnFirstFrame();
    }
    queue.clear();
    firstFrameSpare_ = std::move(queue);
}

void Scene::RunPhysicsStep(float dt) {
    // The count is fixed at the start, so a component added by a hook waits for the next step, and
    // one removed leaves a null that is skipped.
    for (std::size_t i = 0, n = physicsHooks_.items.size(); i < n; ++i)
        if (Component* c = physicsHooks_.items[i]) c->OnPhysicsStep();
    physicsHooks_.Compact(&Component::physicsSlot_);
    // By index, since a step may ask for a system not made yet, and System<T>() then appends to
    // this list.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(dt);
}

void Scene::RunFrameHooks() {
    for (std::size_t i = 0, n = frameHooks_.items.size(); i < n; ++i)
        if (Component* c = frameHooks_.items[i]) c->OnFrame();
    frameHooks_.Compact(&Component::frameSlot_);
    const float dt = clock_.deltaTime;
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Frame(dt);
}

void Scene::RunRoutinesAndCalls() {
    routines_.Tick();
    scheduler_.Tick();
}

void Scene::RunLateFrame() {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->LateFrame();
    // Closes the holes left since each list was last compacted, for instance by routines or by
    // destroys.
    physicsHooks_.Compact(&Component::physicsSlot_);
    frameHooks_.Compact(&Component::frameSlot_);
    focusHooks_.Compact(&Component::focusSlot_);
}

void Scene::DeliverFocus(bool focused) {
    for (std::size_t i = 0, n = focusHooks_.items.size(); i < n; ++i)
        if (Component* c = focusHooks_.items[i]) c->OnFocusChanged(focused);
    focusHooks_.Compact(&Component::focusSlot_);
}

void Scene::FinishBuilding() {
    --building_;
    // Builds may nest; only the outermost end brings the roots live.
    if (building_ > 0) return;
    std::vector<Entity*> roots = roots_;
    for (Entity* root : roots)
        if (!root->live_) GoLive(*root);
}

void Scene::Unload() {
    if (unloading_) return;
    // Deactivate everything first (components unsubscribe), then destroy.
    std::vector<Entity*> roots = roots_;
    for (Entity* root : roots) PropagateActivity(*root, false);
    // Set only after the deactivation pass. From here PropagateActivity cannot make anything
    // active, so an entity created in an OnDestroy hook runs no hooks.
    unloading_ = true;
    for (Entity* root : roots) Destroy(*root);
    ProcessDestroys();
}

}  // namespace host
