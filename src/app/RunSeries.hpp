#pragma once
// The words of `--runs`: one line per run and the summary of the series.
#include "app/RunRecorder.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RunSeries {
public:
    RunSeries() = delete;

    /// "run 2 (seed 8): lost after 201.4 s, killed by Fighter_1 bullet; hits 3 (...); kills 41,
    /// coins 96, escapes 2". A run that did not end in time is "unfinished after".
    static std::string Line(int number, std::uint64_t seed, const RunOutcome& run);
    /// "summary: 10 runs at difficulty 0.01, tier 0: won 8 of 10 (80%), median time 412.3 s;
    /// deaths: Fighter_1 bullet 1, rammed Asteroid 1" (the causes by count, then by name).
    static std::string Summary(const std::vector<RunOutcome>& runs, double difficulty, std::optional<int> tier);
    /// The same with the hangar named as it was set: "tier 2" or "hangar 0,1,1,0".
    static std::string Summary(const std::vector<RunOutcome>& runs, double difficulty, const std::string& hangar);
    /// The cause of the death of a lost run: its last hit ("unknown" without one).
    static std::string DeathCause(const RunOutcome& run);
};
