// The physics world's bullet path: colliders on it are tested against a grid of the ordinary
// colliders that some bullet can meet, instead of each being a Box2D body (PhysicsWorld.hpp
// says which colliders are bullets and when they change path).
#include "platform/compat/Prefetch.hpp"
#include "platform/log/Assert.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/BulletGrid.hpp"
#include "platform/physics/BulletProbe.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsBox.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Entity.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Box2D's overlap test for sensors: shapes touch when they are closer than 10 epsilon, a box
// being rounded by the polygon radius. Circles against circles and unturned boxes are common
// enough on the bullet path to be worth doing without GJK; `circle` is the bullet's shape for
// the other cases.
bool OverlapCircle(b2Vec2 c, float radius, const BulletGrid::Target& t) {
    if (t.kind == BulletGrid::Target::kCircle) {
        const float reach = radius + t.radius + 10.0f * b2_epsilon;
        return b2DistanceSquared(c, t.center) < reach * reach;
    }
    if (t.kind == BulletGrid::Target::kBox) {
        const b2Vec2 q = b2MulT(t.xf, c) - t.center;
        const float dx = std::max(std::fabs(q.x) - t.half.x, 0.0f);
        const float dy = std::max(std::fabs(q.y) - t.half.y, 0.0f);
        const float reach = radius + t.radius + 10.0f * b2_epsilon;
        return dx * dx + dy * dy < reach * reach;
    }
    b2CircleShape circle;
    circle.m_p = c;
    circle.m_radius = radius;
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&circle, 0, t.shape, 0, identity, t.xf);
}

bool OverlapBox(const BulletProbe& probe, const BulletGrid::Target& t) {
    b2PolygonShape polygon;
    polygon.SetAsBox(probe.half.x, probe.half.y, probe.center, probe.angle);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&polygon, 0, t.shape, 0, identity, t.xf);
}

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }

// How far ahead the gathering loop asks for the memory of the bullets it reads next: their
// colliders and entities lie scattered over the heap, one cache miss each otherwise.
constexpr std::size_t kPrefetchAhead = 8;

// What the loop reads of a collider runs from its `bullet` flag to its derived class's size.
constexpr std::size_t kColliderBytes = std::max(sizeof(CircleCollider2D), sizeof(BoxCollider2D));
}  // namespace

// Here, beside the loop that asks it of every bullet every step, so that it is inlined there.
bool PhysicsWorld::IsBullet(const Collider& c, int layer) const {
    return c.bullet || ((bulletLayers_ >> static_cast<unsigned>(layer)) & 1u);
}

void PhysicsWorld::AddBullet(Collider& c) {
    c.bulletSlot_ = static_cast<int>(bullets_.size());
    bullets_.push_back(&c);
    bulletEntities_.push_back(&c.entity());
}

void PhysicsWorld::RemoveBullet(Collider& c) {
    const auto slot = static_cast<std::size_t>(c.bulletSlot_);
    bullets_[slot] = bullets_.back();
    bulletEntities_[slot] = bulletEntities_.back();
    bullets_[slot]->bulletSlot_ = static_cast<int>(slot);
    bullets_.pop_back();
    bulletEntities_.pop_back();
    c.bulletSlot_ = -1;
}

std::uint32_t PhysicsWorld::ProbeBullets() {
    BulletGrid& grid = *grid_;
    grid.ClearBullets(bullets_.size());
    faulty_.clear();
    probes_.resize(bullets_.size());
    std::uint32_t layers = 0;
    const std::size_t n = bullets_.size();
    STARWAKE_ASSERT(n <= BulletGrid::kMaxBullets, "more bullets than the bullet grid can number");
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kPrefetchAhead < n) {
            const Collider& next = *bullets_[i + kPrefetchAhead];
            PrefetchSpan(&next.bullet, reinterpret_cast<const char*>(&next) + kColliderBytes - 1);
            bulletEntities_[i + kPrefetchAhead]->PrefetchStepFields();
        }
        Collider& c = *bullets_[i];
        const Entity& e = *bulletEntities_[i];
        BulletProbe& probe = probes_[i];
        const int layer = ValidLayer(e.layer) ? e.layer : LayerOf(c);
        probe.layer = static_cast<std::uint8_t>(layer);
        probe.id = c.id_;
        probe.kind = BulletProbe::kNone;
        if (!IsBullet(c, layer)) {
            probe.kind = BulletProbe::kLeaves;
            moves_.push_back(&c);
            continue;
        }
        layers |= 1u << static_cast<unsigned>(layer);
        const auto index = static_cast<std::uint32_t>(i);
        // Most bullets are circles on a root entity: Collider::Geometry()'s arithmetic for that
        // case, inline and without its walks (a faulty one is taken the general way below).
        if (c.shape_ == ColliderShape::Circle && !e.parent()) {
            const float r = static_cast<const CircleCollider2D&>(c).radius;
            const ColliderGeometry g = ColliderGeometry::At(ColliderShape::Circle, c.offset, {r, r}, e.localPosition,
                                                            e.localScale, e.localRotation);
            if (g.touches) {
                probe.kind = BulletProbe::kCircle;
                grid.AddBullet(BulletGrid::Bullet::Make(b2Vec2(g.center.x, g.center.y), g.radius, index, probe.layer, true));
                continue;
            }
        }
        const ColliderGeometry g = c.Geometry();
        if (!g.touches) {
            if (g.faulty) {
                probe.kind = BulletProbe::kFaulty;
                faulty_.push_back(index);
            }
            continue;
        }
        if (g.shape == ColliderShape::Circle) {
            probe.kind = BulletProbe::kCircle;
            grid.AddBullet(BulletGrid::Bullet::Make(b2Vec2(g.center.x, g.center.y), g.radius, index, probe.layer, true));
            continue;
        }
        probe.kind = BulletProbe::kBox;
        probe.center.Set(g.center.x, g.center.y);
        probe.half.Set(g.half.x, g.half.y);
        probe.angle = g.angle;
        b2PolygonShape polygon;
        polygon.SetAsBox(g.half.x, g.half.y, probe.center, g.angle);
        b2Transform identity;
        identity.SetIdentity();
        polygon.ComputeAABB(&probe.box, identity, 0);
        // The grid takes it as the circle around its box, and its pairs are tested by the box.
        const b2Vec2 mid = probe.box.GetCenter();
        // A little wider than the box, so that rounding never leaves an edge of it outside.
        const float half = std::max({mid.x - probe.box.lowerBound.x, probe.box.upperBound.x - mid.x,
                                     mid.y - probe.box.lowerBound.y, probe.box.upperBound.y - mid.y});
        const float around = half * 1.0001f + (std::fabs(mid.x) + std::fabs(mid.y)) * 1e-6f;
        grid.AddBullet(BulletGrid::Bullet::Make(mid, around, index, probe.layer, false));
    }
    return layers;
}

std::uint32_t PhysicsWorld::AddBulletTargets(std::uint32_t bulletLayers) {
    // Only colliders on layers that some bullet meets are targets: large ones that no bullet can
    // touch (backdrop tiles, the camera's view) would otherwise run over every bullet.
    BulletGrid& grid = *grid_;
    grid.Clear();
    std::uint32_t metByBullets = 0;
    for (unsigned layer = 0; layer < 32; ++layer)
        if ((bulletLayers >> layer) & 1u) metByBullets |= matrix_[layer];
    std::uint32_t targetLayers = 0;
    for (auto& box : boxes_)
        for (Collider* c : box->colliders) {
            if (!c->fixture_ || !((metByBullets >> static_cast<unsigned>(c->fixtureLayer_)) & 1u)) continue;
            BulletGrid::Target t;
            t.xf = box->body->GetTransform();
            // SyncBoxes left the fixture's AABB exact at the body's transform (as creating the
            // fixture does): the shape's box without computing it again.
            t.box = c->fixture_->GetAABB(0);
            t.layer = c->fixtureLayer_;
            t.bulletLayers = matrix_[static_cast<unsigned>(t.layer)] & bulletLayers;
            t.collider = c;
            t.entity = box->entity;
            t.id = c->id_;
            t.shape = c->fixture_->GetShape();
            t.radius = t.shape->m_radius;
            if (t.shape->m_type == b2Shape::e_circle) {
                t.kind = BulletGrid::Target::kCircle;
                t.center = b2Mul(t.xf, static_cast<const b2CircleShape*>(t.shape)->m_p);
            } else if (c->shape() == ColliderShape::Box) {
                t.kind = BulletGrid::Target::kBox;
                t.center.Set(c->fixtureLocal_.x, c->fixtureLocal_.y);
                t.half.Set(c->fixtureSize_.x, c->fixtureSize_.y);
            }
            grid.Add(t);
            targetLayers |= 1u << static_cast<unsigned>(t.layer);
        }
    return targetLayers;
}

void PhysicsWorld::FindBulletContacts() {
    touching_.clear();
    const std::uint32_t targetLayers = AddBulletTargets(ProbeBullets());
    // Bullets that can meet no target stay out of the grid; a faulty one is reported only when
    // it could have met one.
    std::uint32_t meeting = 0;
    for (unsigned layer = 0; layer < 32; ++layer)
        if (matrix_[layer] & targetLayers) meeting |= 1u << layer;
    for (std::uint32_t i : faulty_)
        if ((meeting >> probes_[i].layer) & 1u) ReportShape(*bullets_[i]);
    BulletGrid& grid = *grid_;
    grid.Build(meeting);
    // The pairs come target by target; TriggerContacts orders them.
    grid.ForEachOverlap([&](const BulletGrid::Target& t, const BulletGrid::Bullet& b) {
        const std::uint32_t i = b.Index();
        const bool hit = b.Circle() ? OverlapCircle(b.center, b.radius, t)
                                    : b2TestOverlap(probes_[i].box, t.box) && OverlapBox(probes_[i], t);
        if (!hit || t.entity == bulletEntities_[i]) return;
        touching_.push_back(TriggerContacts::MakePair(probes_[i].id, *bullets_[i], *bulletEntities_[i], t.id, *t.collider, *t.entity));
    });
    // Colliders that stopped being bullets join Box2D now; they meet bullets from the next step.
    for (Collider* c : moves_) {
        RemoveBullet(*c);
        AddOrdinary(*c, LayerOf(*c));
    }
    moves_.clear();
}

}  // namespace host
