#pragma once
// The physics of one scene: bodies, colliders and their trigger contacts, over Box2D 2.4.
// Made on first use (scene.System<PhysicsWorld>(), which a collider or body switched on does).
//
// Every physics step (FixedStep, after the components' physics-step hooks):
//   1. every collider and body takes its entity's current world transform, so colliders follow
//      entities that are moved by their transform, and moving a body's entity teleports it;
//   2. contacts are found at those positions: Box2D's broad phase and shape tests for ordinary
//      colliders (only its contact search: every collider is a trigger, so its solver and the
//      timers around it would buy nothing), the bullet path (BulletGrid) for bullets against
//      ordinary colliders;
//   3. bodies move by their velocity and forces (Rigidbody2D.hpp), all by the same integration
//      here, and the positions are written back to the transforms;
//   4. the step's contacts are delivered: begins, stays, ends (Collider.hpp has the rules).
// Game code never runs inside Box2D's contact search; its touching pairs are read from its
// contact list afterwards, and every change to its world is made outside it.
//
// Layers are Entity::layer, 0..31 (another value is reported in the log once and taken as 0).
// The collision matrix says which layer pairs touch; by default every pair does. A layer marked
// as a bullet layer puts every collider of its entities on the bullet path (as `bullet` does
// for one collider): typically the ammunition layer, with SetLayerCollision(ammo, ammo, false)
// for clarity, although bullets never touch bullets anyway.
#include "platform/physics/BulletProbe.hpp"
#include "platform/physics/TriggerContacts.hpp"
#include "platform/scene/SceneSystem.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class b2World;

namespace host {

class BulletGrid;
class Collider;
class Entity;
class Rigidbody2D;
class Scene;
struct ColliderGeometry;
struct PhysicsBox;

class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kLayerCount = 32;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One physics step of `dt` seconds (the steps above).
    void FixedStep(float dt) override;

    /// Whether colliders on layers a and b touch (symmetric; a == b is a layer with itself).
    /// A layer outside 0..31 is reported in the log and changes nothing. Takes effect at the
    /// next step: contacts of pairs switched off end there.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// Puts every collider on `layer` on the bullet path (or takes them off it), at once.
    /// A collider that changes path by its `bullet` flag or its entity's layer does so at the
    /// next step; one that leaves the bullet path that way meets bullets from the step after.
    void SetBulletLayer(int layer, bool bullet);
    bool IsBulletLayer(int layer) const;

    /// True while the two colliders are in a contact whose begin was delivered.
    bool Touching(const Collider& a, const Collider& b) const { return contacts_.Touching(a, b); }
    std::size_t ContactCount() const { return contacts_.size(); }
    std::size_t BulletCount() const { return bullets_.size(); }
    /// The switched-on colliders on the bullet path, in no set order; valid until colliders are
    /// switched on or off (read it within one hook, never keep it).
    std::span<Collider* const> Bullets() const { return bullets_; }
    /// Box2D bodies: one per entity that has switched-on ordinary colliders.
    std::size_t Box2DBodyCount() const { return boxes_.size(); }
    /// Makes room for `boxes` entities with ordinary colliders or bodies and `bullets` colliders
    /// on the bullet path switched on at once, so that reaching them allocates nothing.
    void Reserve(std::size_t boxes, std::size_t bullets);

private:
    friend class Collider;
    friend class Rigidbody2D;
    class Filter;

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool deliver);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);

    int LayerOf(Collider& c);
    bool IsBullet(const Collider& c, int layer) const;
    void AddBullet(Collider& c);
    void RemoveBullet(Collider& c);
    void AddOrdinary(Collider& c, int layer);
    void RemoveOrdinary(Collider& c);
    PhysicsBox* BoxOf(const Entity& e) const;
    PhysicsBox& CreateBox(Entity& e);
    void DestroyBox(PhysicsBox& box);
    void BuildFixture(Collider& c, const ColliderGeometry& g, int layer);
    void AddDirect(Rigidbody2D& rb);
    void RemoveDirect(Rigidbody2D& rb);
    void ReportShape(Collider& c);
    float MassOf(Rigidbody2D& rb);

    void SyncBoxes();
    void FindBulletContacts();
    /// Gathers the bullets' shapes (probes_ and the grid's bullets); returns their layers.
    std::uint32_t ProbeBullets();
    /// Gives the grid the targets of bullets on `bulletLayers`; returns the targets' layers.
    std::uint32_t AddBulletTargets(std::uint32_t bulletLayers);
    void FindBox2DContacts();
    void Integrate(Rigidbody2D& rb, Entity& e, float dt);
    void MoveBodies(float dt);
    void CollectBox2DContacts();

    std::unique_ptr<Filter> filter_;
    std::unique_ptr<b2World> b2_;
    std::unique_ptr<BulletGrid> grid_;
    TriggerContacts contacts_;
    std::vector<std::unique_ptr<PhysicsBox>> boxes_;
    // Boxes whose entity left, kept with their collider lists' room: a pooled copy that comes
    // back takes one instead of allocating.
    std::vector<std::unique_ptr<PhysicsBox>> spareBoxes_;
    std::vector<Collider*> bullets_;
    std::vector<Entity*> bulletEntities_;  // bullets_[i]'s entity, read without its collider
    std::vector<BulletProbe> probes_;      // the bullets in this step, in their order
    std::vector<std::uint32_t> faulty_;    // the bullets whose shape is faulty in this step
    std::vector<Rigidbody2D*> direct_;
    std::vector<Entity*> directEntities_;  // direct_[i]'s entity, read without its body
    std::vector<ContactPair> touching_;
    std::vector<Collider*> moves_;
    std::array<std::uint32_t, kLayerCount> matrix_;
    std::uint32_t bulletLayers_ = 0;
    std::uint64_t nextId_ = 0;
};

}  // namespace host
