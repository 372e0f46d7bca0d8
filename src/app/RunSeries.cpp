/*
 * Turns finished accounts into plain text: Line words one run, Summary a whole series. Both take a
 * lost run's cause from DeathCause, so the two always agree on it.
 */
#include "app/RunSeries.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// Relies on the hits being in the order they landed, with the fatal one at the back.
std::string RunSeries::DeathCause(const RunOutcome& run) { return run.hits.empty() ? "unknown" : run.hits.back(); }

std::string RunSeries::Line(int number, std::uint64_t seed, const RunOutcome& run) {
    std::string line = "run " + std::to_string(number) + " (seed " + std::to_string(seed) + "): ";
    if (!run.won)
        line += "unfinished after " + Fixed(run.seconds, 1) + " s";
    else if (*run.won)
        line += "won in " + Fixed(run.seconds, 1) + " s";
    else
        line += "lost after " + Fixed(run.seconds, 1) + " s, killed by " + DeathCause(run);
    line += "; hits " + std::to_string(run.hits.size());
    if (!run.hits.empty()) {
        line += " (";
        for (std::size_t i = 0; i < run.hits.size(); ++i) line += (i ? ", " : "") + run.hits[i];
        line += ")";
    }
    return line + "; kills " + std::to_string(run.kills) + ", coins " + std::to_string(run.coins) + ", escapes " +
           std::to_string(run.escapes) + "; reward " + std::to_string(run.reward);
}

// Without a tier the hangar is worded as "tier 0".
std::string RunSeries::Summary(const std::vector<RunOutcome>& runs, double difficulty, std::optional<int> tier) {
    return Summary(runs, difficulty, "tier " + std::to_string(tier.value_or(0)));
}

std::string RunSeries::Summary(const std::vector<RunOutcome>& runs, double difficulty, const std::string& hangar) {
    int won = 0;
    std::vector<double> times;
    std::map<std::string, int> causes;
    for (const RunOutcome& run : runs) {
        // Unfinished runs count here too, with the time they had reached, so they pull on the
        // median.
        times.push_back(run.seconds);
        if (run.won && *run.won) ++won;
        if (run.won && !*run.won) ++causes[DeathCause(run)];
        if (!run.won) ++causes["time ran out"];
    }
    std::string line = "summary: " + std::to_string(runs.size()) + " runs at difficulty " + Fixed(difficulty, 2) + ", " +
                       hangar + ": won " + std::to_string(won) + " of " + std::to_string(runs.size());
    // An empty series shows 0% instead of dividing by zero.
    line += " (" + Fixed(runs.empty() ? 0.0 : 100.0 * won / static_cast<double>(runs.size()), 0) + "%)";
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        // Needs the sorted times. An odd count takes the middle one; an even count averages the
        // middle two, so 10, 20, 30 and 50 give (20 + 30) / 2 = 25.
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        line += ", median time " + Fixed(median, 1) + " s";
    }
    std::vector<std::pair<std::string, int>> ordered(causes.begin(), causes.end());
    // The map hands the causes over by name, and the stable sort keeps that order among equal
    // counts: asteroid 1, bullet 3, mine 1 becomes bullet 3, asteroid 1, mine 1.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    line += "; deaths:";
    if (ordered.empty()) line += " none";
    for (std::size_t i = 0; i < ordered.size(); ++i)
        line += (i ? ", " : " ") + ordered[i].first + " " + std::to_string(ordered[i].second);
    return line;
}
