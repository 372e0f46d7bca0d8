#pragma once
// Scenes of colliders and bodies driven one physics step per frame, on each collision path.
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "support/EngineFixture.hpp"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace physics_test {

/// How the colliders that a test moves and switches ("movers") are handled; the colliders they
/// meet ("targets") are always ordinary.
enum class Path { Box2D, BulletFlag, BulletLayer };
inline std::ostream& operator<<(std::ostream& os, Path p) {
    return os << (p == Path::Box2D ? "Box2D" : p == Path::BulletFlag ? "BulletFlag" : "BulletLayer");
}
inline constexpr Path kAllPaths[] = {Path::Box2D, Path::BulletFlag, Path::BulletLayer};

inline constexpr int kMoverLayer = 10;   // the ammunition layer of the game
inline constexpr int kTargetLayer = 9;
inline constexpr float kStep = 0.02f;

/// Every trigger hook as "<entity> <begin|stay|end> <other entity>".
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
};

struct TriggerLog : host::Component {
    explicit TriggerLog(Journal* j) : journal(j) {}
    Journal* journal;
    std::function<void(host::Collider&)> onBegin, onStay, onEnd;
    void Note(const char* what, host::Collider& other) { journal->Add(entity().name + " " + what + " " + other.entity().name); }
    void OnTriggerBegin(host::Collider& other) override {
        Note("begin", other);
        if (onBegin) onBegin(other);
    }
    void OnTriggerStay(host::Collider& other) override {
        Note("stay", other);
        if (onStay) onStay(other);
    }
    void OnTriggerEnd(host::Collider& other) override {
        Note("end", other);
        if (onEnd) onEnd(other);
    }
};

class PhysicsFixture : public testing_support::EngineFixture {
protected:
    host::PhysicsWorld& world() { return scene().System<host::PhysicsWorld>(); }

    /// Runs `n` frames of one physics step each.
    void Step(int n = 1) { Frames(n, kStep); }

    host::Entity& Make(const std::string& name, host::Vec2 at, int layer) {
        host::Entity& e = scene().CreateEntity(name);
        e.layer = layer;
        e.localPosition = {at.x, at.y, 0};
        return e;
    }
    /// An ordinary entity with a circle collider and a journal.
    host::Entity& Target(const std::string& name, host::Vec2 at, float radius = 0.5f) {
        host::Entity& e = Make(name, at, kTargetLayer);
        e.Add<TriggerLog>(&journal);
        e.Add<host::CircleCollider2D>().radius = radius;
        return e;
    }
    /// An entity whose collider goes the given path, with a journal.
    host::Entity& Mover(Path path, const std::string& name, host::Vec2 at, float radius = 0.5f) {
        host::Entity& e = Make(name, at, kMoverLayer);
        e.Add<TriggerLog>(&journal);
        auto& c = e.Add<host::CircleCollider2D>();
        c.radius = radius;
        MarkPath(path, c);
        return e;
    }
    host::Entity& BoxMover(Path path, const std::string& name, host::Vec2 at, host::Vec2 size, float degrees = 0) {
        host::Entity& e = Make(name, at, kMoverLayer);
        e.localRotation = degrees;
        e.Add<TriggerLog>(&journal);
        auto& c = e.Add<host::BoxCollider2D>();
        c.size = size;
        MarkPath(path, c);
        return e;
    }
    void MarkPath(Path path, host::Collider& c) {
        if (path == Path::BulletFlag) c.bullet = true;
        if (path == Path::BulletLayer) world().SetBulletLayer(kMoverLayer, true);
        (void)world();  // made here in any case, so that tests can set it up before colliders
    }
    static void MoveTo(host::Entity& e, host::Vec2 at) { e.localPosition = {at.x, at.y, e.localPosition.z}; }

    Journal journal;
};

}  // namespace physics_test
