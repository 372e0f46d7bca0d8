// Hand-out from a pool of 50 copies with most of them in use.
#include "enemies/Pools.hpp"
#include "platform/engine/Engine.hpp"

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
    for (auto _ : state) {
        host::Entity* e = pools.GetObjectFromPool("Bullet");
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_PoolHandOutMostInUse);

}  // namespace
