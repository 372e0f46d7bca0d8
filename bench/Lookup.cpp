// Component lookup: Entity::Get<T> on an entity with eight components, against reading a
// pointer the caller kept (a plain member access), in the same run. BM_LookupRatio times both
// in turn, block for block, and reports get_ns, member_ns and ratio = get / member (the goal: at
// most 2).
#include "platform/engine/Engine.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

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
    bench_support::RequireWork(state, e.Get<Part<7>>() ? 1 : 0, "component found");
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
    if (e.Get<Missing>()) state.SkipWithError("found a component the entity does not have");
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

// Both in the same iterations, in blocks long enough for the clock, so that load from elsewhere
// on the machine falls on both alike.
void BM_LookupRatio(benchmark::State& state) {
    constexpr int kBlock = 4096;
    host::Entity& e = EightComponents();
    struct Holder {
        Part<7>* part;
    } holder{e.Get<Part<7>>()};
    using Clock = std::chrono::steady_clock;
    Clock::duration getTime{}, memberTime{};
    long blocks = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            host::Entity* entity = &e;
            benchmark::DoNotOptimize(entity);
            benchmark::DoNotOptimize(entity->Get<Part<7>>()->value);
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            Holder* h = &holder;
            benchmark::DoNotOptimize(h);
            benchmark::DoNotOptimize(h->part->value);
        }
        const auto t2 = Clock::now();
        getTime += t1 - t0;
        memberTime += t2 - t1;
        ++blocks;
    }
    const double n = static_cast<double>(blocks) * kBlock;
    const double getNs = std::chrono::duration<double, std::nano>(getTime).count() / n;
    const double memberNs = std::chrono::duration<double, std::nano>(memberTime).count() / n;
    state.counters["get_ns"] = getNs;
    state.counters["member_ns"] = memberNs;
    state.counters["ratio"] = getNs / memberNs;
}
BENCHMARK(BM_LookupRatio)->MinTime(1);

}  // namespace
