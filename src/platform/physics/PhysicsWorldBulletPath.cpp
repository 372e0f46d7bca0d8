// The physics world's bullet path: colliders on it are tested against a grid of the ordinary
// colliders that some bullet can meet, instead of each being a Box2D body (PhysicsWorld.hpp
// says which colliders are bullets and when they change path).
#include "platform/physics/BulletGrid.hpp"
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
// enough on the bullet path to be worth doing without GJK.
bool Overlap(const b2Shape* bullet, const BulletGrid::Target& t) {
    if (bullet->m_type == b2Shape::e_circle) {
        const b2Vec2 c = static_cast<const b2CircleShape*>(bullet)->m_p;
        if (t.shape->m_type == b2Shape::e_circle) {
            const b2Vec2 other = b2Mul(t.xf, static_cast<const b2CircleShape*>(t.shape)->m_p);
            const float reach = bullet->m_radius + t.shape->m_radius + 10.0f * b2_epsilon;
            return b2DistanceSquared(c, other) < reach * reach;
        }
        if (t.isBox) {
            const b2Vec2 q = b2MulT(t.xf, c) - t.boxCenter;
            const float dx = std::max(std::fabs(q.x) - t.boxHalf.x, 0.0f);
            const float dy = std::max(std::fabs(q.y) - t.boxHalf.y, 0.0f);
            const float reach = bullet->m_radius + t.shape->m_radius + 10.0f * b2_epsilon;
            return dx * dx + dy * dy < reach * reach;
        }
    }
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(bullet, 0, t.shape, 0, identity, t.xf);
}
}  // namespace

void PhysicsWorld::AddBullet(Collider& c) {
    c.bulletSlot_ = static_cast<int>(bullets_.size());
    bullets_.push_back(&c);
}

void PhysicsWorld::RemoveBullet(Collider& c) {
    const auto slot = static_cast<std::size_t>(c.bulletSlot_);
    bullets_[slot] = bullets_.back();
    bullets_[slot]->bulletSlot_ = static_cast<int>(slot);
    bullets_.pop_back();
    c.bulletSlot_ = -1;
}

void PhysicsWorld::FindBulletContacts() {
    touching_.clear();
    BulletGrid& grid = *grid_;
    grid.Clear();
    // Only colliders on layers that some bullet meets go into the grid: large ones that no
    // bullet can touch (backdrop tiles, the camera's view) would otherwise fill every cell.
    // Each bullet's layer is read once a step: its entity is far away in memory.
    bulletLayerOf_.resize(bullets_.size());
    std::uint32_t bulletLayers = 0;
    for (std::size_t i = 0; i < bullets_.size(); ++i) {
        const int layer = LayerOf(*bullets_[i]);
        bulletLayerOf_[i] = static_cast<std::uint8_t>(layer);
        bulletLayers |= 1u << static_cast<unsigned>(layer);
    }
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
            t.collider = c;
            t.entity = box->entity;
            t.shape = c->fixture_->GetShape();
            if (c->shape() == ColliderShape::Box) {
                t.isBox = true;
                t.boxCenter.Set(c->fixtureLocal_.x, c->fixtureLocal_.y);
                t.boxHalf.Set(c->fixtureSize_.x, c->fixtureSize_.y);
            }
            grid.Add(t);
            targetLayers |= 1u << static_cast<unsigned>(t.layer);
        }
    grid.Build();

    b2Transform identity;
    identity.SetIdentity();
    b2CircleShape circle;
    b2PolygonShape polygon;
    for (std::size_t i = 0; i < bullets_.size(); ++i) {
        Collider& c = *bullets_[i];
        const int layer = bulletLayerOf_[i];
        if (!IsBullet(c, layer)) {
            moves_.push_back(&c);
            continue;
        }
        const std::uint32_t mask = matrix_[static_cast<unsigned>(layer)];
        if ((mask & targetLayers) == 0) continue;
        const ColliderGeometry g = c.Geometry();
        if (!g.touches) {
            if (g.faulty) ReportShape(c);
            continue;
        }
        const b2Shape* shape;
        b2AABB box;
        if (g.shape == ColliderShape::Circle) {
            circle.m_p.Set(g.center.x, g.center.y);
            circle.m_radius = g.radius;
            box.lowerBound.Set(g.center.x - g.radius, g.center.y - g.radius);
            box.upperBound.Set(g.center.x + g.radius, g.center.y + g.radius);
            shape = &circle;
        } else {
            polygon.SetAsBox(g.half.x, g.half.y, b2Vec2(g.center.x, g.center.y), g.angle);
            polygon.ComputeAABB(&box, identity, 0);
            shape = &polygon;
        }
        const Entity* self = &c.entity();
        grid.Query(box, [&](const BulletGrid::Target& t) {
            if (t.entity == self || !((mask >> static_cast<unsigned>(t.layer)) & 1u)) return;
            if (Overlap(shape, t))
                touching_.push_back(TriggerContacts::MakePair(c, *t.collider));
        });
    }
    // Colliders that stopped being bullets join Box2D now; they meet bullets from the next step.
    for (Collider* c : moves_) {
        RemoveBullet(*c);
        AddOrdinary(*c, LayerOf(*c));
    }
    moves_.clear();
}

}  // namespace host
