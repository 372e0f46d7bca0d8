// Per-frame dispatch and frame routines of the host engine, against plain loops in the same run.
#include "platform/engine/Engine.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Ticker : host::Component {
    int ticks = 0;
    void OnFrame() override { benchmark::DoNotOptimize(++ticks); }
};

/// The ticks of the scene's last ticker: zero when the frames reached none.
double Ticks(host::Engine& engine) {
    host::Entity* last = engine.scene()->Roots().empty() ? nullptr : engine.scene()->Roots().back();
    const Ticker* t = last ? last->Get<Ticker>() : nullptr;
    return t ? t->ticks : 0;
}

host::Engine& MakeEngine() {
    static host::Engine* engine = [] {
        auto* e = new host::Engine();
        e->RegisterScene("Bench", [](host::Scene&) {});
        return e;
    }();
    engine->LoadScene(0);
    return *engine;
}

// The scene's frame-hook phase alone over 10,000 components (each on its own entity).
void BM_FrameHookDispatch(benchmark::State& state) {
    host::Engine& engine = MakeEngine();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.scene()->CreateEntity("e").Add<Ticker>();
    for (auto _ : state) engine.scene()->RunFrameHooks();
    state.SetItemsProcessed(state.iterations() * n);
    bench_support::RequireWork(state, Ticks(engine), "frame hook run");
}
BENCHMARK(BM_FrameHookDispatch)->Arg(10000);

// A plain loop of virtual calls over the same component objects.
void BM_PlainVirtualLoop(benchmark::State& state) {
    host::Engine& engine = MakeEngine();
    const int n = static_cast<int>(state.range(0));
    std::vector<host::Component*> objects;
    for (int i = 0; i < n; ++i) objects.push_back(&engine.scene()->CreateEntity("e").Add<Ticker>());
    for (auto _ : state)
        for (host::Component* o : objects) o->OnFrame();
    state.SetItemsProcessed(state.iterations() * n);
    bench_support::RequireWork(state, Ticks(engine), "frame hook run");
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

struct Runner : host::Component {
    host::Routine Loop(int frames) {
        for (int i = 0; i < frames; ++i) co_await host::NextFrame{};
    }
};

// Starting 10,000 routines and resuming them for 100 frames (whole frames of an otherwise
// empty scene).
void BM_Routines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double resumed = 0;
    for (auto _ : state) {
        host::Engine& engine = MakeEngine();
        auto& owner = engine.scene()->CreateEntity("owner").Add<Runner>();
        for (int i = 0; i < n; ++i) owner.StartRoutine(owner.Loop(100));
        engine.Frame(1.0f / 60.0f);
        resumed = static_cast<double>(engine.scene()->routines().Count());  // all still waiting
        for (int f = 1; f < 101; ++f) engine.Frame(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine.scene()->routines().Count());
    }
    bench_support::RequireWork(state, resumed, "routine running");
    state.SetItemsProcessed(state.iterations() * n * 100);
}
BENCHMARK(BM_Routines)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
