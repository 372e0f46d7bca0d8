// The loaders of the player's files, the string tables and the pattern compiler on large, damaged inputs: the time
// per item must stay flat as the input grows (linear loading). Compare the per-item times of the
// sizes within one run.
#include "localisation/StringTable.hpp"
#include "platform/bulletml/Compiler.hpp"
#include "platform/log/Log.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "support/Smoke.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void AchievementsFile(benchmark::State& state) {
    std::vector<host::LocalGameServices::Unlock> unlocks;
    for (int i = 0; i < state.range(0); ++i) unlocks.push_back({"ACH_" + std::to_string(i), "2026-12-24T03:00:00Z"});
    const std::string bytes = host::LocalGameServices::Encode(unlocks);
    std::size_t decodedCount = 0;
    for (auto _ : state) {
        std::vector<host::LocalGameServices::Unlock> decoded;
        benchmark::DoNotOptimize(host::LocalGameServices::Decode(bytes, decoded));
        decodedCount = decoded.size();
    }
    bench_support::RequireWork(state, static_cast<double>(decodedCount), "unlock decoded");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AchievementsFile)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

// One key used again and again: each repeat is a fault to report.
void StringTableRepeatedKey(benchmark::State& state) {
    std::string document = "<strings>\n";
    for (int i = 0; i < state.range(0); ++i) document += "  <string name=\"A\">again</string>\n";
    document += "</strings>\n";
    const auto sink = host::Log::SetSink([](host::LogLevel, std::string_view) {});
    for (auto _ : state) benchmark::DoNotOptimize(StringTable::Parse(document, "bench"));
    host::Log::SetSink(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StringTableRepeatedKey)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

// A document of many labelled bullets, each fired once: every label is a name to index.
void PatternManyLabels(benchmark::State& state) {
    std::string document = "<bulletml>\n<action label=\"top\">\n";
    for (int i = 0; i < state.range(0); ++i)
        document += "<fire><bullet label=\"b" + std::to_string(i) + "\"/></fire>\n";
    document += "</action>\n</bulletml>\n";
    for (auto _ : state) benchmark::DoNotOptimize(host::bulletml::Compile("bench", document));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(PatternManyLabels)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
