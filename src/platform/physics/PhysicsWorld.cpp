#include "platform/physics/PhysicsWorld.hpp"

#include "platform/compat/Cxx20.hpp"
#include "platform/compat/Prefetch.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/BulletGrid.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsBox.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>

namespace host {

namespace {
constexpr std::uint8_t kReportedSolid = 1, kReportedShape = 2, kReportedLayer = 4;
constexpr std::uint32_t kAllLayers = 0xffffffffu;
// A reserved spare box has room for this many colliders of its entity.
constexpr std::size_t kCollidersPerBox = 4;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }
Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
Vec2 ShapeSize(const ColliderGeometry& g) {
    return g.shape == ColliderShape::Circle ? Vec2{g.radius, g.radius} : g.half;
}

// Box2D stretches a proxy's fattened box ahead by b2_aabbMultiplier times the displacement it is
// given, and rebuilds a box grown more than 4 × b2_aabbExtension beyond the shape; a displacement
// up to this keeps the stretched box within that limit.
constexpr float kMaxPlannedDisplacement = 0.95f * b2_aabbExtension;

// b2Body::SetTransform computes every fixture's box twice and moves its proxy with no
// displacement, so Box2D's tree keeps only its margin around a moving shape and reinserts it
// every step or two. MoveBody does what SetTransform does to the body (its transform and its
// sweep, as the contacts and GetAngle read them), then computes each box once and moves each
// proxy once, with the step's displacement, so that it gets a box stretched along its way and
// stays in it for several steps. Which pairs touch is unchanged: Box2D tests every pair whose
// fattened boxes overlap, and a fattened box always holds its shape.
//
// The body's transform and sweep have no setter but SetTransform: they are reached through the
// rule that explicit instantiations do not check access, with their types checked here, so a
// Box2D whose members differ fails to build.
template <class Tag, typename Tag::Type Member>
struct Reach {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
struct BodyTransform {
    using Type = b2Transform b2Body::*;
    friend Type MemberOf(BodyTransform);
};
struct BodySweep {
    using Type = b2Sweep b2Body::*;
    friend Type MemberOf(BodySweep);
};
template struct Reach<BodyTransform, &b2Body::m_xf>;
template struct Reach<BodySweep, &b2Body::m_sweep>;

// MoveBody reaches a fixture's proxy through its AABB: a Box2D whose proxy puts another member
// first must fail to build here, not misread memory.
static_assert(std::is_standard_layout_v<b2FixtureProxy> && offsetof(b2FixtureProxy, aabb) == 0);

void MoveBody(b2BroadPhase& broadPhase, b2Body& body, b2Vec2 position, float angle) {
    b2Transform& xf = body.*MemberOf(BodyTransform{});
    b2Sweep& sweep = body.*MemberOf(BodySweep{});
    // The rotation follows the sweep's angle (set together here and when the body is made): a
    // body that only moves keeps it, without a sine and a cosine. Compared bit for bit, so that
    // -0 and 0 still give the rotation Box2D would compute.
    if (cxx::bit_cast<std::uint32_t>(angle) != cxx::bit_cast<std::uint32_t>(sweep.a)) xf.q.Set(angle);
    xf.p = position;
    sweep.c = b2Mul(xf, sweep.localCenter);
    sweep.a = angle;
    sweep.c0 = sweep.c;
    sweep.a0 = angle;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape& shape = *f->GetShape();
        for (int32 child = 0, n = shape.GetChildCount(); child < n; ++child) {
            // A fixture's AABB is the first member of its proxy, the only way to its proxy id.
            // It is the shape's box where the body was, which spares computing that again.
            auto& proxy = const_cast<b2FixtureProxy&>(reinterpret_cast<const b2FixtureProxy&>(f->GetAABB(child)));
            b2AABB after;
            shape.ComputeAABB(&after, xf, child);
            const b2Vec2 d = after.GetCenter() - proxy.aabb.GetCenter();
            const b2Vec2 planned(std::clamp(d.x, -kMaxPlannedDisplacement, kMaxPlannedDisplacement),
                                 std::clamp(d.y, -kMaxPlannedDisplacement, kMaxPlannedDisplacement));
            proxy.aabb = after;
            broadPhase.MoveProxy(proxy.proxyId, after, planned);
        }
    }
}

}  // namespace

/// Box2D asks this before it pairs two ordinary colliders (and again after a Refilter).
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(const PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.LayersCollide(ColliderOf(a)->fixtureLayer_, ColliderOf(b)->fixtureLayer_);
    }

private:
    const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& /*scene*/)
    : filter_(std::make_unique<Filter>(*this)),
      b2_(std::make_unique<b2World>(b2Vec2(0, 0))),
      grid_(std::make_unique<BulletGrid>()) {
    matrix_.fill(kAllLayers);
    b2_->SetContactFilter(filter_.get());
    // Bodies moved by their transforms sit still in Box2D's eyes and must not fall asleep;
    // sensors take no part in continuous collision.
    b2_->SetAllowSleeping(false);
    b2_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (the scene is torn down) must not call back into it.
    contacts_.Clear();
    for (Collider* c : bullets_) {
        c->world_ = nullptr;
        c->bulletSlot_ = -1;
    }
    for (auto& box : boxes_) {
        for (Collider* c : box->colliders) {
            c->world_ = nullptr;
            c->box_ = nullptr;
            c->fixture_ = nullptr;
        }
        if (box->rb) {
            box->rb->world_ = nullptr;
            box->rb->box_ = nullptr;
        }
    }
    for (Rigidbody2D* rb : direct_) {
        rb->world_ = nullptr;
        rb->directSlot_ = -1;
    }
}

// ---- layers ----

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("physics: layer collision " + std::to_string(a) + "/" + std::to_string(b) +
                   " is outside the layers 0..31; nothing changed");
        return;
    }
    const auto ua = static_cast<unsigned>(a), ub = static_cast<unsigned>(b);
    if (collide) {
        matrix_[ua] |= 1u << ub;
        matrix_[ub] |= 1u << ua;
    } else {
        matrix_[ua] &= ~(1u << ub);
        matrix_[ub] &= ~(1u << ua);
    }
    for (auto& box : boxes_)
        for (b2Fixture* f = box->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (matrix_[static_cast<unsigned>(a)] >> static_cast<unsigned>(b)) & 1u;
}

void PhysicsWorld::SetBulletLayer(int layer, bool bullet) {
    if (!ValidLayer(layer)) {
        Log::Error("physics: bullet layer " + std::to_string(layer) + " is outside the layers 0..31; nothing changed");
        return;
    }
    if (bullet)
        bulletLayers_ |= 1u << static_cast<unsigned>(layer);
    else
        bulletLayers_ &= ~(1u << static_cast<unsigned>(layer));
    // Move the colliders now, so that none of them misses a step's contacts on the way.
    moves_.clear();
    for (Collider* c : bullets_)
        if (!IsBullet(*c, LayerOf(*c))) moves_.push_back(c);
    for (Collider* c : moves_) {
        RemoveBullet(*c);
        AddOrdinary(*c, LayerOf(*c));
    }
    moves_.clear();
    for (auto& box : boxes_)
        for (Collider* c : box->colliders)
            if (IsBullet(*c, LayerOf(*c))) moves_.push_back(c);
    for (Collider* c : moves_) {
        RemoveOrdinary(*c);
        AddBullet(*c);
    }
    moves_.clear();
}

bool PhysicsWorld::IsBulletLayer(int layer) const {
    return ValidLayer(layer) && ((bulletLayers_ >> static_cast<unsigned>(layer)) & 1u);
}

int PhysicsWorld::LayerOf(Collider& c) {
    const int layer = c.entity().layer;
    if (ValidLayer(layer)) return layer;
    if (!(c.reported_ & kReportedLayer)) {
        c.reported_ |= kReportedLayer;
        Log::Warning("physics: entity \"" + c.entity().name + "\" has layer " + std::to_string(layer) +
                     ", outside 0..31; its colliders use layer 0");
    }
    return 0;
}

void PhysicsWorld::ReportShape(Collider& c) {
    if (c.reported_ & kReportedShape) return;
    c.reported_ |= kReportedShape;
    Log::Warning("physics: a collider on entity \"" + c.entity().name +
                 "\" has a negative or non-finite size or position; it touches nothing");
}

// ---- colliders ----

void PhysicsWorld::AddCollider(Collider& c) {
    c.world_ = this;
    c.id_ = ++nextId_;
    c.contacts_ = 0;
    if (!c.isTrigger && !(c.reported_ & kReportedSolid)) {
        c.reported_ |= kReportedSolid;
        Log::Warning("physics: a collider on entity \"" + c.entity().name +
                     "\" is not a trigger; solid collisions are not simulated, it acts as a trigger");
    }
    const int layer = LayerOf(c);
    if (IsBullet(c, layer))
        AddBullet(c);
    else
        AddOrdinary(c, layer);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool deliver) {
    if (c.bulletSlot_ >= 0)
        RemoveBullet(c);
    else
        RemoveOrdinary(c);
    c.world_ = nullptr;
    // Last, so that hooks called from here may switch the collider on again.
    contacts_.Remove(c, deliver);
}

void PhysicsWorld::Reserve(std::size_t boxes, std::size_t bullets) {
    boxes_.reserve(boxes);
    spareBoxes_.reserve(boxes);
    // Spare boxes with room for a few colliders each, for the entities still to come.
    while (boxes_.size() + spareBoxes_.size() < boxes) {
        spareBoxes_.push_back(std::make_unique<PhysicsBox>());
        spareBoxes_.back()->colliders.reserve(kCollidersPerBox);
    }
    direct_.reserve(boxes);
    directEntities_.reserve(boxes);
    bullets_.reserve(bullets);
    bulletEntities_.reserve(bullets);
    probes_.reserve(bullets);
    touching_.reserve(bullets);
    grid_->Reserve(boxes, bullets);
}

PhysicsBox* PhysicsWorld::BoxOf(const Entity& e) const {
    for (const auto& comp : e.components())
        if (auto* col = dynamic_cast<Collider*>(comp.get()); col && col->world_ == this && col->box_) return col->box_;
    return nullptr;
}

PhysicsBox& PhysicsWorld::CreateBox(Entity& e) {
    std::unique_ptr<PhysicsBox> box;
    if (spareBoxes_.empty()) {
        box = std::make_unique<PhysicsBox>();
    } else {
        box = std::move(spareBoxes_.back());
        spareBoxes_.pop_back();
    }
    box->entity = &e;
    b2BodyDef def;
    // Dynamic even without a Rigidbody2D: Box2D pairs two bodies only when one of them is
    // dynamic, and every pair of triggers must meet.
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    const Vec3 p = e.position();
    const float angle = e.rotation() * kDegToRad;
    if (Finite(p.xy()) && Finite(angle)) {
        def.position.Set(p.x, p.y);
        def.angle = angle;
    }
    box->body = b2_->CreateBody(&def);
    box->slot = boxes_.size();
    for (const auto& comp : e.components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->world_ == this) {
            RemoveDirect(*rb);
            rb->box_ = box.get();
            box->rb = rb;
            break;
        }
    boxes_.push_back(std::move(box));
    return *boxes_.back();
}

void PhysicsWorld::DestroyBox(PhysicsBox& box) {
    if (Rigidbody2D* rb = box.rb) {
        rb->box_ = nullptr;
        AddDirect(*rb);
    }
    b2_->DestroyBody(box.body);
    const std::size_t slot = box.slot;
    std::unique_ptr<PhysicsBox> spare = std::move(boxes_[slot]);
    if (slot + 1 != boxes_.size()) {
        boxes_[slot] = std::move(boxes_.back());
        boxes_[slot]->slot = slot;
    }
    boxes_.pop_back();
    spare->entity = nullptr;
    spare->body = nullptr;
    spare->rb = nullptr;
    spare->colliders.clear();
    spareBoxes_.push_back(std::move(spare));
}

void PhysicsWorld::AddOrdinary(Collider& c, int layer) {
    PhysicsBox* box = BoxOf(c.entity());
    if (!box) box = &CreateBox(c.entity());
    c.box_ = box;
    box->colliders.push_back(&c);
    BuildFixture(c, c.Geometry(), layer);
}

void PhysicsWorld::RemoveOrdinary(Collider& c) {
    PhysicsBox* box = c.box_;
    if (!box) return;
    if (c.fixture_) box->body->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    c.box_ = nullptr;
    box->colliders.erase(std::find(box->colliders.begin(), box->colliders.end(), &c));
    if (box->colliders.empty()) DestroyBox(*box);
}

void PhysicsWorld::BuildFixture(Collider& c, const ColliderGeometry& g, int layer) {
    b2Body* body = c.box_->body;
    if (c.fixture_) body->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    c.fixtureLocal_ = g.local;
    c.fixtureSize_ = ShapeSize(g);
    c.fixtureLayer_ = layer;
    if (g.faulty) ReportShape(c);
    if (!g.touches) return;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef def;
    if (g.shape == ColliderShape::Circle) {
        circle.m_p.Set(g.local.x, g.local.y);
        circle.m_radius = g.radius;
        def.shape = &circle;
    } else {
        polygon.SetAsBox(g.half.x, g.half.y, b2Vec2(g.local.x, g.local.y), 0);
        def.shape = &polygon;
    }
    def.isSensor = true;
    def.density = 0;  // the mass is the Rigidbody2D's, set before every step
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&def);
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    for (const auto& comp : rb.entity().components())
        if (auto* other = dynamic_cast<Rigidbody2D*>(comp.get()); other && other != &rb && other->world_ == this) {
            Log::Warning("physics: entity \"" + rb.entity().name + "\" has a second Rigidbody2D; only the first moves it");
            return;
        }
    rb.world_ = this;
    PhysicsBox* box = BoxOf(rb.entity());
    if (box && !box->rb) {
        box->rb = &rb;
        rb.box_ = box;
    } else {
        AddDirect(rb);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (PhysicsBox* box = rb.box_) {
        box->rb = nullptr;
        rb.box_ = nullptr;
    }
    RemoveDirect(rb);
    rb.world_ = nullptr;
}

void PhysicsWorld::AddDirect(Rigidbody2D& rb) {
    rb.directSlot_ = static_cast<int>(direct_.size());
    direct_.push_back(&rb);
    directEntities_.push_back(&rb.entity());
}

void PhysicsWorld::RemoveDirect(Rigidbody2D& rb) {
    if (rb.directSlot_ < 0) return;
    const auto slot = static_cast<std::size_t>(rb.directSlot_);
    direct_[slot] = direct_.back();
    directEntities_[slot] = directEntities_.back();
    direct_[slot]->directSlot_ = static_cast<int>(slot);
    direct_.pop_back();
    directEntities_.pop_back();
    rb.directSlot_ = -1;
}

float PhysicsWorld::MassOf(Rigidbody2D& rb) {
    if (rb.mass > 0 && Finite(rb.mass)) return rb.mass;
    if (!rb.reported_) {
        rb.reported_ = true;
        Log::Warning("physics: the Rigidbody2D of entity \"" + rb.entity().name + "\" has mass " +
                     std::to_string(rb.mass) + "; it moves with mass 1");
    }
    return 1;
}

// ---- the step ----

void PhysicsWorld::FixedStep(float dt) {
    SyncBoxes();
    FindBulletContacts();
    FindBox2DContacts();
    MoveBodies(dt);
    CollectBox2DContacts();
    contacts_.Step(touching_);
}

void PhysicsWorld::SyncBoxes() {
    moves_.clear();
    b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(b2_->GetContactManager()).m_broadPhase;
    for (auto& boxPtr : boxes_) {
        PhysicsBox& box = *boxPtr;
        Entity& e = *box.entity;
        const Vec3 p = e.position();
        const float angle = e.rotation() * kDegToRad;
        b2Body& body = *box.body;
        if (Finite(p.xy()) && Finite(angle) &&
            (body.GetPosition().x != p.x || body.GetPosition().y != p.y || body.GetAngle() != angle)) {
            MoveBody(broadPhase, body, b2Vec2(p.x, p.y), angle);
        }
        for (Collider* c : box.colliders) {
            const int layer = LayerOf(*c);
            if (IsBullet(*c, layer)) {
                moves_.push_back(c);
                continue;
            }
            const ColliderGeometry g = c->Geometry();
            if (g.local != c->fixtureLocal_ || ShapeSize(g) != c->fixtureSize_ || g.touches != (c->fixture_ != nullptr)) {
                BuildFixture(*c, g, layer);
            } else if (layer != c->fixtureLayer_) {
                c->fixtureLayer_ = layer;
                if (c->fixture_) c->fixture_->Refilter();
            }
        }
    }
    for (Collider* c : moves_) {
        RemoveOrdinary(*c);
        AddBullet(*c);
    }
    moves_.clear();
}

void PhysicsWorld::FindBox2DContacts() {
    // Every collider is a trigger, so of Box2D's step only its contact search is used: the
    // broad phase pairs the fixtures that SyncBoxes placed (and those whose filter let them
    // through again), then each pair's shapes are tested. Box2D's solver, with its timers on
    // every step, would only integrate the bodies, which MoveBodies does.
    auto& contacts = const_cast<b2ContactManager&>(b2_->GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
}

// Inlined into MoveBodies' loop over thousands of bodies, where a call each would cost as much
// as the integration.
[[gnu::always_inline]] inline void PhysicsWorld::Integrate(Rigidbody2D& rb, Entity& e, float dt) {
    // Box2D's integration, operation for operation, so that a body moves as it did under it.
    Vec2 v = Finite(rb.velocity) ? rb.velocity : Vec2{};
    if (!rb.isKinematic && Finite(rb.force_)) {
        const float mass = rb.mass > 0 && Finite(rb.mass) ? rb.mass : MassOf(rb);
        const float k = dt * (1.0f / mass);
        v.x += k * rb.force_.x;
        v.y += k * rb.force_.y;
    }
    const float tx = dt * v.x, ty = dt * v.y;
    if (tx * tx + ty * ty > b2_maxTranslationSquared) {
        const float ratio = b2_maxTranslation / std::sqrt(tx * tx + ty * ty);
        v.x *= ratio;
        v.y *= ratio;
    }
    rb.velocity = v;
    rb.force_ = {};
    if (v.x == 0 && v.y == 0) return;
    if (!e.parent()) {  // most bodies: a root's world position is its local one
        e.localPosition = {e.localPosition.x + dt * v.x, e.localPosition.y + dt * v.y, e.localPosition.z};
        return;
    }
    const Vec3 p = e.position();
    e.SetPosition({p.x + dt * v.x, p.y + dt * v.y, p.z});
}

void PhysicsWorld::MoveBodies(float dt) {
    // Bodies with Box2D fixtures follow their entity at the next step's SyncBoxes, as a moved
    // transform does.
    // The bodies and their entities lie scattered over the heap: ask for the fields read a few
    // bodies ahead.
    constexpr std::size_t kAhead = 8;
    const std::size_t n = direct_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            const Rigidbody2D& rb = *direct_[i + kAhead];
            PrefetchFields(rb.velocity, rb.force_);
            const Entity& e = *directEntities_[i + kAhead];
            e.PrefetchStepFields();
        }
        Integrate(*direct_[i], *directEntities_[i], dt);
    }
    for (auto& box : boxes_)
        if (box->rb) Integrate(*box->rb, *box->entity, dt);
}

void PhysicsWorld::CollectBox2DContacts() {
    for (b2Contact* k = b2_->GetContactList(); k; k = k->GetNext())
        if (k->IsTouching())
            touching_.push_back(TriggerContacts::MakePair(*ColliderOf(k->GetFixtureA()), *ColliderOf(k->GetFixtureB())));
}

}  // namespace host
