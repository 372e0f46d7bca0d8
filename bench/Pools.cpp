// Hand-out from pools with many copies in use: a pool of 50 with 45 in use; and 50, 1,000 and
// 10,000 copies in use ahead of the first free one, beside the walk from the first copy (the
// answer the pool keeps, found the slow way) over the same copies in the same run.
#include "combat/Pools.hpp"
#include "platform/engine/Engine.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_PoolHandOutMostInUse(benchmark::State& state) {
    host::Engine engine;
    engine.RegisterScene("Bench", [](host::Scene&) {});
    engine.LoadScene(0);
    engine.templates().Register("Bullet", [](host::Entity&) {});
    engine.templates().Register("Other", [](host::Entity&) {});
    auto& pools = engine.scene()->CreateEntity("Pools").Add<Pools>();
    pools.prefabsToPool = {{"Other", 50}, {"Other", 50}, {"Other", 50}, {"Bullet", 50}};
    engine.Frame(1.0f / 60);
    // 45 of the 50 in use: each hand-out walks past them to a free one.
    std::vector<host::Entity*> inUse;
    for (int i = 0; i < 45; ++i) {
        host::Entity* e = pools.GetObjectFromPool("Bullet");
        e->SetActive(true);
        inUse.push_back(e);
    }
    host::Entity* e = nullptr;
    for (auto _ : state) {
        e = pools.GetObjectFromPool("Bullet");
        benchmark::DoNotOptimize(e);
    }
    bench_support::RequireWork(state, e ? 1 : 0, "copy handed out");
}
BENCHMARK(BM_PoolHandOutMostInUse);

struct Crowd {
    host::Engine engine;
    Pools* pools = nullptr;
    explicit Crowd(int inUse) {
        engine.RegisterScene("Bench", [](host::Scene&) {});
        engine.LoadScene(0);
        engine.templates().Register("Bullet", [](host::Entity&) {});
        pools = &engine.scene()->CreateEntity("Pools").Add<Pools>();
        pools->prefabsToPool = {{"Bullet", inUse + 10}};
        engine.Frame(1.0f / 60);
        for (int i = 0; i < inUse; ++i) pools->GetObjectFromPool("Bullet")->SetActive(true);
    }
};

// A hand-out and the give-back of that copy, with `range(0)` copies in use before it.
void BM_PoolHandOut(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    host::Entity* e = nullptr;
    for (auto _ : state) {
        e = crowd.pools->GetObjectFromPool("Bullet");
        e->SetActive(true);
        e->SetActive(false);
        benchmark::DoNotOptimize(e);
    }
    bench_support::RequireWork(state, e ? 1 : 0, "copy handed out");
}
BENCHMARK(BM_PoolHandOut)->Arg(50)->Arg(1000)->Arg(10000);

// The walk from the first copy to the first free one, with the same activation and give-back.
void BM_PoolWalkFromFirstCopy(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    const auto& copies = crowd.pools->poolsList()[0]->pooledObjects;
    for (auto _ : state) {
        host::Entity* e = nullptr;
        for (const host::EntityRef& ref : copies)
            if (host::Entity* c = ref.Get(); !c->activeInHierarchy()) {
                e = c;
                break;
            }
        e->HandOut();
        e->SetActive(true);
        e->SetActive(false);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_PoolWalkFromFirstCopy)->Arg(50)->Arg(1000)->Arg(10000);

}  // namespace
