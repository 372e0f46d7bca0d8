// Component lookup: Entity::Get<T> on an entity with eight components, against reading a
// pointer the caller kept (a plain member access), in the same run.
#include "platform/engine/Engine.hpp"

#include <benchmark/benchmark.h>

namespace {

template <int N>
struct Part : host::Component {
    int value = N;
};
struct Missing : host::Component {};

host::Entity& EightComponents() {
    static host::Engine* engine = [] {
        auto* e = new host::Engine();
        e->RegisterScene("Bench", [](host::Scene&) {});
        e->LoadScene(0);
        return e;
    }();
    host::Entity& e = engine->scene()->CreateEntity("eight");
    e.Add<Part<0>>();
    e.Add<Part<1>>();
    e.Add<Part<2>>();
    e.Add<Part<3>>();
    e.Add<Part<4>>();
    e.Add<Part<5>>();
    e.Add<Part<6>>();
    e.Add<Part<7>>();
    return e;
}

// The last of the eight: the farthest a walk of the list would go.
void BM_GetLastOfEight(benchmark::State& state) {
    host::Entity& e = EightComponents();
    for (auto _ : state) {
        host::Entity* entity = &e;
        benchmark::DoNotOptimize(entity);
        benchmark::DoNotOptimize(entity->Get<Part<7>>()->value);
    }
}
BENCHMARK(BM_GetLastOfEight);

// A class the entity does not have (SpriteRenderer asking for an Animator on a plain sprite).
void BM_GetMissing(benchmark::State& state) {
    host::Entity& e = EightComponents();
    for (auto _ : state) {
        host::Entity* entity = &e;
        benchmark::DoNotOptimize(entity);
        benchmark::DoNotOptimize(entity->Get<Missing>());
    }
}
BENCHMARK(BM_GetMissing);

// What the lookup is measured against: the component found once and kept in a member.
void BM_MemberAccess(benchmark::State& state) {
    struct Holder {
        Part<7>* part;
    } holder{EightComponents().Get<Part<7>>()};
    for (auto _ : state) {
        Holder* h = &holder;
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(h->part->value);
    }
}
BENCHMARK(BM_MemberAccess);

}  // namespace
