#pragma once
// The benchmarks' smoke run. With STARWAKE_BENCH_SMOKE=1 in the environment (the ctest tests of
// the "bench" label set it, with a tiny --benchmark_min_time) every benchmark runs once and
// briefly, so that one that crashes, no longer builds its scene or measures no work fails the
// suite; the figures of such a run mean nothing. Long set-ups and fixed measuring times shorten
// through Length and MinTime; each benchmark checks its own work with RequireWork.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace bench_support {

inline bool Smoke() {
    static const bool on = [] {
        const char* v = std::getenv("STARWAKE_BENCH_SMOKE");
        return v && *v && std::string_view(v) != "0";
    }();
    return on;
}

/// A fixed measuring time of `seconds`; a moment in a smoke run.
inline double MinTime(double seconds) { return Smoke() ? 1e-3 : seconds; }

/// A length (steps, frames, game seconds, items) of `n`; at most `brief` in a smoke run.
template <class T>
T Length(T n, T brief) {
    return Smoke() ? std::min(n, brief) : n;
}

/// Fails the benchmark when `work` (sprites drawn, bodies moved, bullets updated, handlers
/// called) is not positive: its time measured nothing.
inline void RequireWork(benchmark::State& state, double work, const char* what) {
    if (!(work > 0)) state.SkipWithError((std::string("measured no work: no ") + what).c_str());
}

}  // namespace bench_support
