// Raising an event against the plain baseline of calling the same handlers through a vector of
// std::function, at 1, 100 and 1,000 handlers. Items per second count handler calls, so the two
// rows of one size compare cost per handler directly.
#include "core/Event.hpp"
#include "core/EventManager.hpp"
#include "support/Smoke.hpp"
#include "platform/engine/Engine.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// Stands in for a component: one object per handler, a member that does a little work.
struct HealthBar {
    float shown = 0;
    void UpdateHealth(float value) { shown += value; }
};

void EventRaise(benchmark::State& state) {
    std::vector<HealthBar> bars(static_cast<std::size_t>(state.range(0)));
    Event<float> ev;
    for (auto& bar : bars) ev.Subscribe<&HealthBar::UpdateHealth>(&bar);
    float value = 1;
    for (auto _ : state) {
        ev.Raise(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(bars.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench_support::RequireWork(state, bars.back().shown, "handler called");
}

void FunctionLoop(benchmark::State& state) {
    std::vector<HealthBar> bars(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(float)>> handlers;
    for (auto& bar : bars) handlers.emplace_back([&bar](float v) { bar.UpdateHealth(v); });
    float value = 1;
    for (auto _ : state) {
        for (const auto& handler : handlers) handler(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(bars.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench_support::RequireWork(state, bars.back().shown, "handler called");
}

// The same through a hub: the engine's list reached through the raise operation.
void HubRaise(benchmark::State& state) {
    host::Engine engine;
    std::vector<HealthBar> bars(static_cast<std::size_t>(state.range(0)));
    for (auto& bar : bars) engine.Service<EventManager>().OnPlayerHealthChangeEvent.Subscribe<&HealthBar::UpdateHealth>(&bar);
    for (auto _ : state) {
        engine.Service<EventManager>().UpdateHealthBar(1);
        benchmark::ClobberMemory();
    }
    engine.Service<EventManager>().OnPlayerHealthChangeEvent.Clear();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    bench_support::RequireWork(state, bars.back().shown, "handler called");
}

}  // namespace

BENCHMARK(EventRaise)->Arg(1)->Arg(100)->Arg(1000);
BENCHMARK(FunctionLoop)->Arg(1)->Arg(100)->Arg(1000);
BENCHMARK(HubRaise)->Arg(1)->Arg(100)->Arg(1000);
