/*
 * Keeps an entity's place in the tree, its transform and its components. Only local transform
 * values are stored: world values are worked out through the chain of parents at each read, and
 * the world setters convert back to local ones. Once the entity is live, changes of activity,
 * parent or components are handed to the scene, which runs what follows from them. Component
 * lookups are remembered per class until AddComponent clears them.
 */
#include "platform/scene/Entity.hpp"

#include "platform/log/Assert.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneGuard.hpp"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Turns counter-clockwise about z and leaves z alone: (1, 0) by 90 degrees gives (0, 1). Zero
// degrees returns the point exactly, without the trigonometry.
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
// An axis scaled to zero cannot be undone; it gives 0 instead of an infinity or NaN that would
// spread through the transform.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Entity::~Entity() = default;

EntityRef Entity::ref() const { return EntityRef(scene_, index_, generation_); }

Entity* EntityRef::Get() const { return scene_ ? scene_->Resolve(index_, generation_) : nullptr; }

void Entity::MarkPooled() {
    pooled_ = true;
    // A copy still active in the scene is only marked, as its transform is in use.
    if (!activeInHierarchy_) PoisonTransform(true);
}

void Entity::HandOut() {
    if (pooled_) PoisonTransform(false);
}

void Entity::PoisonTransform(bool poisoned) {
    auto* begin = reinterpret_cast<char*>(&localPosition);
    // The region runs from localPosition to the end of localScale, so a field declared between
    // them would be poisoned too.
    const auto size = static_cast<std::size_t>(reinterpret_cast<char*>(&localScale + 1) - begin);
    if (poisoned)
        ASAN_POISON_MEMORY_REGION(begin, size);
    else
        ASAN_UNPOISON_MEMORY_REGION(begin, size);
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!live_) return;
    // A root counts as having an active parent, so its own flag alone decides.
    scene_->PropagateActivity(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

void Entity::SetParent(Entity* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Walks up from the new parent; meeting this entity on the way means the move would close a
    // loop, and every walk up the parents would then never end.
    for (const Entity* p = parent; p; p = p->parent_)
        if (p == this) {
            STARWAKE_ASSERT(p != this, "an entity cannot become a child of its own descendant");
            return;  // the hierarchy stays a tree
        }
    // World values depend on parent_, so they are read before it changes.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5.
        localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    if (live_) scene_->PropagateActivity(*this, parent_ ? parent_->activeInHierarchy_ : true);
}

Entity* Entity::FindChild(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Entity* child : children_)
        if (child->name == head) {
            // When several children share the name, one without the rest of the path does not end
            // the search; the next is tried.
            if (slash == std::string_view::npos) return child;
            if (Entity* found = child->FindChild(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

std::vector<Entity*> Entity::SelfAndDescendants() {
    std::vector<Entity*> out{this};
    // The list grows while it is walked, so it is indexed: push_back may move its storage and
    // would invalidate iterators.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (Entity* child : out[i]->children_) out.push_back(child);
    return out;
}

// Scale, then rotation, then offset: (1, 0) with scale 2, rotation 90 and position (5, 0) goes
// through (2, 0) and (0, 2) to (5, 2). ParentToLocal undoes the same steps in reverse order.
Vec3 Entity::LocalToParent(Vec3 p) const {
    Vec3 scaled{p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
    return Rotate(scaled, localRotation) + localPosition;
}

Vec3 Entity::ParentToLocal(Vec3 p) const {
    Vec3 r = Rotate(p - localPosition, -localRotation);
    return {SafeDiv(r.x, localScale.x), SafeDiv(r.y, localScale.y), SafeDiv(r.z, localScale.z)};
}

Vec3 Entity::TransformPoint(Vec3 local) const {
    Vec3 p = LocalToParent(local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Entity::InverseTransformPoint(Vec3 world) const {
    // The recursion reaches the root first, so the point comes down one level at a time and is in
    // the parent's space before this entity's transform is undone.
    return ParentToLocal(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Entity::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

void Entity::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Needs a parent; lossyScale calls it only when there is one. Scales multiply per axis, without
// regard to rotations.
Vec3 Entity::ScaledByParents() const {
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vec3 Entity::right() const { return Rotate({1, 0, 0}, rotation()); }
Vec3 Entity::up() const { return Rotate({0, 1, 0}, rotation()); }

void Entity::AddComponent(std::unique_ptr<Component> c, std::uint32_t hooks) {
    c->entity_ = this;
    c->hooks_ = hooks;
    // A component that does not override OnFirstFrame counts as having had it.
    c->firstFrameDone_ = (hooks & kHookFirstFrame) == 0;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Every remembered answer goes, since a stored null may be wrong once this component is added.
    lookupCount_ = 0;
    moreLookups_.clear();
    recent_ = {nullptr, nullptr};
    componentHooks_ |= hooks;
    // Comes last because OnCreate may look up or add components itself. The reference stays valid
    // if components_ grows, as the component lives on the heap.
    if (live_ && activeInHierarchy_) scene_->ActivateComponent(ref);
}

Component* Entity::Remember(ComponentTypeId type, bool (*is)(Component*)) const {
    // Get has already searched recent_ and lookups_, so only the overflow list is left to check
    // before the dynamic_cast walk.
    for (const Lookup& l : moreLookups_)
        if (l.type == type) {
            recent_ = l;
            return l.component;
        }
    Component* found = nullptr;
    for (auto& c : components_)
        if (is(c.get())) {
            found = c.get();
            break;
        }
    // A null result is stored as well, so asking for an absent class does not repeat the walk. The
    // thirteenth class asked about is the first to go to moreLookups_.
    recent_ = {type, found};
    if (lookupCount_ < kKeptLookups)
        lookups_[lookupCount_++] = recent_;
    else
        moreLookups_.push_back(recent_);
    return found;
}

bool Entity::HasOperation(std::string_view operation) const {
    for (const auto& c : components_)
        if (c->HasOperation(operation)) return true;
    return false;
}

bool Entity::SendMessage(std::string_view operation) {
    // An operation may load a scene, which outside a frame frees this entity at once.
    SceneGuard guard(*scene_);
    bool any = false;
    // The size is read again each round, so components added by an operation are called too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        any |= components_[i]->CallOperation(operation);
        // Tested before components_ is touched again; the result is a local and can still be
        // returned.
        if (!guard.alive()) break;
    }
    return any;
}

}  // namespace host
