// The physics step of a crowded level: one ship, four defenders, ten obstacles and fifty enemy
// ships under the ship's fire, with 1,000 / 5,000 / 10,000 enemy bullets in flight around them.
// The same scene is built twice: with the host's physics (bullets on the bullet path) and from
// bare Box2D sensor bodies (filtered so that bullets never pair with bullets). Each measures the
// whole step: moving the bodies, finding the contacts, delivering begin, stay and end.
//
// BM_PhysicsRatio runs both scenes step for step, interleaved, and reports host_ms, box2d_ms and
// ratio = host / Box2D; the target at 10,000 bullets is a ratio of at most 0.2.
// The counters show that both scenes do the same work: Box2D counts contacts (begun, touching),
// the host counts hook calls, a begin on both sides of a contact and a stay on the target side.
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 12, kHalfHeight = 7;  // the arena, a little larger than the view
constexpr int kPlayer = 8, kEnemy = 9, kAmmo = 10, kObstacles = 11;
constexpr int kPlayerShots = 100;
constexpr int kWrapEvery = 25;  // steps between putting things that left the arena back in

// ---- the scene, described once ----

struct Thing {
    host::Vec2 pos, vel;
    float radius = 0;   // circles
    host::Vec2 size;    // boxes, when radius is 0
    int layer = 0;
    bool moves = false;
    bool shot = false;
};

std::vector<Thing> Describe(int enemyBullets) {
    std::mt19937 rng(7);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    std::vector<Thing> all;
    const host::Vec2 ship{-8, 0};
    all.push_back({ship, {}, 0.4f, {}, kPlayer, false, false});
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * 1.5708f;
        all.push_back({ship + host::Vec2{std::cos(a), std::sin(a)} * 1.2f, {}, 0.25f, {}, kPlayer, false, false});
    }
    for (int k = 0; k < 10; ++k) all.push_back({{uni(-4, 10), uni(-6, 6)}, {-0.5f, 0}, uni(0.5f, 1.2f), {}, kObstacles, true, false});
    for (int k = 0; k < 50; ++k) all.push_back({{uni(0, 11), uni(-6, 6)}, {-0.3f, 0}, 0, {1.0f, 0.6f}, kEnemy, true, false});
    for (int k = 0; k < kPlayerShots; ++k)
        all.push_back({{uni(ship.x, kHalfWidth), uni(-1, 1)}, {12, uni(-2, 2)}, 0.08f, {}, kAmmo, true, true});
    for (int k = 0; k < enemyBullets; ++k) {
        const float a = uni(0, 6.2832f), speed = uni(1, 4);
        all.push_back({{uni(-kHalfWidth, kHalfWidth), uni(-kHalfHeight, kHalfHeight)},
                       {std::cos(a) * speed, std::sin(a) * speed}, 0.1f, {}, kAmmo, true, true});
    }
    return all;
}

/// Where a thing that left the arena comes back in; false when it is still inside.
bool Wrapped(host::Vec2& p) {
    bool moved = false;
    if (p.x > kHalfWidth) p.x -= 2 * kHalfWidth, moved = true;
    if (p.x < -kHalfWidth) p.x += 2 * kHalfWidth, moved = true;
    if (p.y > kHalfHeight) p.y -= 2 * kHalfHeight, moved = true;
    if (p.y < -kHalfHeight) p.y += 2 * kHalfHeight, moved = true;
    return moved;
}

struct Counts {
    long begins = 0, stays = 0, ends = 0;
};

// ---- the host's physics ----

/// Health-like: ships, defenders and obstacles hear every contact.
struct Struck : host::Component {
    explicit Struck(Counts* c) : counts(c) {}
    Counts* counts;
    void OnTriggerBegin(host::Collider&) override { ++counts->begins; }
    void OnTriggerStay(host::Collider&) override { ++counts->stays; }
    void OnTriggerEnd(host::Collider&) override { ++counts->ends; }
};
/// Ammo-like: a shot hears only the begin of its hits, and flies on (so the count stays).
struct Shot : host::Component {
    explicit Shot(Counts* c) : counts(c) {}
    Counts* counts;
    void OnTriggerBegin(host::Collider&) override { ++counts->begins; }
};

class HostScene {
public:
    explicit HostScene(int enemyBullets) : things_(Describe(enemyBullets)) {
        engine_.RegisterScene("Bench", [this](host::Scene& s) { Build(s); });
        engine_.LoadScene("Bench");
    }
    void Step() { engine_.scene()->RunPhysicsStep(kStep); }
    void Wrap() {
        for (host::Entity* e : moving_) {
            host::Vec2 p = e->localPosition.xy();
            if (Wrapped(p)) e->localPosition = {p.x, p.y, 0};
        }
    }
    Counts& counts() { return counts_; }

private:
    void Build(host::Scene& s) {
        auto& world = s.System<host::PhysicsWorld>();
        world.SetBulletLayer(kAmmo, true);
        world.SetLayerCollision(kAmmo, kAmmo, false);
        for (const Thing& t : things_) {
            host::Entity& e = s.CreateEntity(t.shot ? "shot" : "thing");
            e.layer = t.layer;
            e.localPosition = {t.pos.x, t.pos.y, 0};
            if (t.shot)
                e.Add<Shot>(&counts_);
            else
                e.Add<Struck>(&counts_);
            if (t.radius > 0)
                e.Add<host::CircleCollider2D>().radius = t.radius;
            else
                e.Add<host::BoxCollider2D>().size = t.size;
            if (t.moves) {
                e.Add<host::Rigidbody2D>().velocity = t.vel;
                moving_.push_back(&e);
            }
        }
    }

    std::vector<Thing> things_;
    host::Engine engine_;
    std::vector<host::Entity*> moving_;
    Counts counts_;
};

// ---- bare Box2D ----

class BareScene : public b2ContactListener {
public:
    explicit BareScene(int enemyBullets) : world_(b2Vec2(0, 0)) {
        world_.SetContactListener(this);
        world_.SetContinuousPhysics(false);
        for (const Thing& t : Describe(enemyBullets)) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(t.pos.x, t.pos.y);
            def.linearVelocity.Set(t.vel.x, t.vel.y);
            def.fixedRotation = true;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            b2PolygonShape box;
            b2FixtureDef fd;
            if (t.radius > 0) {
                circle.m_radius = t.radius;
                fd.shape = &circle;
            } else {
                box.SetAsBox(t.size.x / 2, t.size.y / 2);
                fd.shape = &box;
            }
            fd.isSensor = true;
            fd.density = 1;
            // Bullets never pair with bullets.
            fd.filter.categoryBits = t.shot ? 0x0002 : 0x0001;
            fd.filter.maskBits = t.shot ? 0xFFFD : 0xFFFF;
            body->CreateFixture(&fd);
            if (t.moves) moving_.push_back(body);
        }
    }
    void Step() {
        events_.clear();
        world_.Step(kStep, 8, 3);
        // The contacts that go on, as the host reports stays.
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching()) ++counts_.stays;
        benchmark::DoNotOptimize(events_.data());
    }
    void Wrap() {
        for (b2Body* b : moving_) {
            host::Vec2 p{b->GetPosition().x, b->GetPosition().y};
            if (Wrapped(p)) b->SetTransform(b2Vec2(p.x, p.y), 0);
        }
    }
    void BeginContact(b2Contact* c) override {
        ++counts_.begins;
        events_.push_back(c);
    }
    void EndContact(b2Contact* c) override {
        ++counts_.ends;
        events_.push_back(c);
    }
    Counts& counts() { return counts_; }

private:
    b2World world_;
    std::vector<b2Body*> moving_;
    std::vector<b2Contact*> events_;
    Counts counts_;
};

// ---- the benchmarks ----

/// A few steps, so that the first step's begins of everything that already overlaps are behind.
template <class S>
void Warm(S& scene) {
    for (int i = 0; i < 10; ++i) scene.Step();
    scene.counts() = {};
}

template <class S>
void Report(benchmark::State& state, S& scene, double steps) {
    state.counters["begins/step"] = static_cast<double>(scene.counts().begins) / steps;
    state.counters["stays/step"] = static_cast<double>(scene.counts().stays) / steps;
    bench_support::RequireWork(state, static_cast<double>(scene.counts().begins + scene.counts().stays), "contact");
}

template <class S>
void BM_Step(benchmark::State& state) {
    S scene(static_cast<int>(state.range(0)));
    Warm(scene);
    long steps = 0;
    for (auto _ : state) {
        scene.Step();
        if (++steps % kWrapEvery == 0) {
            state.PauseTiming();
            scene.Wrap();
            state.ResumeTiming();
        }
    }
    Report(state, scene, static_cast<double>(steps));
}

void BM_HostPhysics(benchmark::State& state) { BM_Step<HostScene>(state); }
void BM_BareBox2D(benchmark::State& state) { BM_Step<BareScene>(state); }
BENCHMARK(BM_HostPhysics)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBox2D)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Both scenes step for step in the same iterations, so that load from elsewhere on the machine
// falls on both alike.
void BM_PhysicsRatio(benchmark::State& state) {
    const int bullets = static_cast<int>(state.range(0));
    HostScene host(bullets);
    BareScene bare(bullets);
    Warm(host);
    Warm(bare);
    using Clock = std::chrono::steady_clock;
    Clock::duration hostTime{}, bareTime{};
    long steps = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        host.Step();
        const auto t1 = Clock::now();
        bare.Step();
        const auto t2 = Clock::now();
        hostTime += t1 - t0;
        bareTime += t2 - t1;
        if (++steps % kWrapEvery == 0) {
            state.PauseTiming();
            host.Wrap();
            bare.Wrap();
            state.ResumeTiming();
        }
    }
    const double hostMs = std::chrono::duration<double, std::milli>(hostTime).count() / static_cast<double>(steps);
    const double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / static_cast<double>(steps);
    state.counters["host_ms"] = hostMs;
    state.counters["box2d_ms"] = bareMs;
    state.counters["ratio"] = hostMs / bareMs;
    Report(state, bare, static_cast<double>(steps));
}
BENCHMARK(BM_PhysicsRatio)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(bench_support::MinTime(3));

}  // namespace
